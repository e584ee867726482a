# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before each package it makes. For the source tarball, in a git
# tree, everything git does not track is left out, listed when the tarball is
# made: build folders whatever their names, node_modules, the web edition's
# output, editors' files. Outside a git tree (an unpacked tarball, say) the
# patterns of CPACK_SOURCE_IGNORE_FILES stand, and every build folder is left
# out too, whatever its name (a distribution's obj-x86_64-linux-gnu, say): a
# folder holding a CMakeCache.txt.

# In a git tree's top, not a folder that happens to lie in some other
# repository (a tarball unpacked in a home folder kept in git, say)?
find_program(QUELVANE_GIT git)
set(in_git FALSE)
if(QUELVANE_GIT)
    execute_process(
        COMMAND ${QUELVANE_GIT} rev-parse --show-toplevel
        WORKING_DIRECTORY ${CPACK_QUELVANE_SOURCE_DIR}
        RESULT_VARIABLE not_git OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH "${CPACK_QUELVANE_SOURCE_DIR}" source_top)
    if(NOT not_git AND git_top STREQUAL source_top)
        set(in_git TRUE)
    endif()
endif()

# Every package is dated as its sources are, so that two builds of the same
# sources give the same bytes: SOURCE_DATE_EPOCH if the builder set it (as
# Debian's tools do, from the changelog's last entry), else noon UTC on the
# version's release day, the changelog's date. Not the last commit's time: the
# same commit built from its source tarball, which has no git, would then give
# other bytes. Files, folders and archive headers bear that time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND date -u -d "${CPACK_QUELVANE_RELEASE_DATE} 12:00" +%s
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

if(NOT CPACK_GENERATOR STREQUAL "TGZ" OR NOT CPACK_INSTALLED_DIRECTORIES)
    return()
endif()
string(REGEX REPLACE "([.+*?$(){}|])" "[\\1]" top "${CPACK_QUELVANE_SOURCE_DIR}")

macro(leave_out_build_folders)
    file(GLOB_RECURSE caches LIST_DIRECTORIES false "${CPACK_QUELVANE_SOURCE_DIR}/*/CMakeCache.txt")
    foreach(cache IN LISTS caches)
        get_filename_component(folder "${cache}" DIRECTORY)
        file(RELATIVE_PATH folder "${CPACK_QUELVANE_SOURCE_DIR}" "${folder}")
        string(REGEX REPLACE "([.+*?$(){}|])" "[\\1]" folder "${folder}")
        list(APPEND CPACK_IGNORE_FILES "^${top}/${folder}/")
    endforeach()
endmacro()

if(NOT in_git)
    leave_out_build_folders()
    return()
endif()
execute_process(
    COMMAND ${QUELVANE_GIT} -c core.quotePath=false ls-files --others --directory
    WORKING_DIRECTORY ${CPACK_QUELVANE_SOURCE_DIR}
    OUTPUT_VARIABLE untracked COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_IGNORE_FILES "^${top}/[.]git(/|$)")
string(REPLACE "\n" ";" untracked "${untracked}")
foreach(path IN LISTS untracked)
    if(path STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "([.+*?$(){}|])" "[\\1]" path "${path}")
    if(path MATCHES "/$")
        list(APPEND CPACK_IGNORE_FILES "^${top}/${path}")
    else()
        list(APPEND CPACK_IGNORE_FILES "^${top}/${path}$")
    endif()
endforeach()
