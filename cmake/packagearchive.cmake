# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on each package it has made: the members of the .deb's ar
# archive (debian-binary, control.tar.gz, data.tar.gz) are given the mode
# 0644 in their headers, where cpack writes the modes its umask gave the
# files, and the package itself 0644, so that the same sources give the same
# bytes whatever the builder's umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "[.]deb$")
        continue()
    endif()
    file(SIZE "${package}" size)
    # Each member: a 60-byte header (name 16, time 12, owner 6, group 6,
    # mode 8, size 10, "`\n") and its data, padded to an even length.
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none" sh
                    "${package}" ${mode_offset}
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
    file(CHMOD "${package}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
