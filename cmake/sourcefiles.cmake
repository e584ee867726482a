# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before each package it makes. For the source tarball, in a git
# tree, everything git does not track is left out, listed when the tarball is
# made: build folders whatever their names, node_modules, the web edition's
# output, editors' files. Outside a git tree (an unpacked tarball, say) the
# patterns of CPACK_SOURCE_IGNORE_FILES stand.
if(NOT CPACK_GENERATOR STREQUAL "TGZ" OR NOT CPACK_INSTALLED_DIRECTORIES)
    return()
endif()
find_program(QUELVANE_GIT git)
if(NOT QUELVANE_GIT)
    return()
endif()
execute_process(
    COMMAND ${QUELVANE_GIT} -c core.quotePath=false ls-files --others --directory
    WORKING_DIRECTORY ${CPACK_QUELVANE_SOURCE_DIR}
    RESULT_VARIABLE not_git OUTPUT_VARIABLE untracked ERROR_QUIET)
if(not_git)
    return()
endif()

string(REGEX REPLACE "([][.+*?^$(){}|\\\\])" "\\\\\\1" top "${CPACK_QUELVANE_SOURCE_DIR}")
set(CPACK_IGNORE_FILES "^${top}/\\.git(/|$)")
string(REPLACE "\n" ";" untracked "${untracked}")
foreach(path IN LISTS untracked)
    if(path STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "([][.+*?^$(){}|\\\\])" "\\\\\\1" path "${path}")
    if(path MATCHES "/$")
        list(APPEND CPACK_IGNORE_FILES "^${top}/${path}")
    else()
        list(APPEND CPACK_IGNORE_FILES "^${top}/${path}$")
    endif()
endforeach()
