# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the installed files before it packs them: every folder
# 0755, every file 0644, or 0755 if its owner may run it, whatever the
# builder's umask made of them (cpack makes the folders above the installed
# files, /usr and the like, with the umask's permissions; dpkg would then make
# them private on the school's machines).
if(NOT CPACK_TEMPORARY_DIRECTORY)
    message(FATAL_ERROR "CPACK_TEMPORARY_DIRECTORY is not set: run by cpack as a pre-build script")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}")
        continue()
    elseif(IS_DIRECTORY "${entry}")
        file(CHMOD "${entry}" PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
        execute_process(COMMAND test -x "${entry}" RESULT_VARIABLE not_executable)
        if(not_executable)
            file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        else()
            file(CHMOD "${entry}" PERMISSIONS
                OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endif()
endforeach()
