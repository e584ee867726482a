# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later

# A private speech-dispatcher for the voice's tests, with a configuration of
# its own: its only output module, the generic one, writes each sentence it
# is asked to say to a file, one a line as "LANGUAGE|SENTENCE", so that a test
# reads word for word what the voice said. Its socket is the test's own, and
# SPEECHD_ADDRESS takes programs and browsers there.
#   start_speechd DIR: starts it in DIR (made if need be); the sentences go to
#   DIR/said; speechd_pid is its process, which the caller ends.
#   spoken_words FILE: FILE's sentences one a line, without the language, the
#   spaces the ear does not tell apart (no-break, narrow no-break) as spaces.

start_speechd() {
    local dir="$1"
    mkdir -p "$dir/conf/modules" "$dir/log"
    : >"$dir/said"
    # No sound device is needed: libao falls back on its null output, and the
    # generic module speaks through its command alone.
    cat >"$dir/conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$dir/log"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "fr"
CONF
    # The module runs its command for each piece of text it is given, and
    # cuts the text at its delimiters: "~" never comes in the module's words,
    # so each sentence is one piece.
    cat >"$dir/conf/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s|%s\\\\n' \"\$LANGUAGE\" \'\$DATA\' >> $dir/said"
GenericDelimiters "~"
GenericMaxChunkLength 100000
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "fr-FR" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-US" "en" "utf-8"
AddVoice "fr" "MALE1" "fr"
AddVoice "en" "MALE1" "en"
CONF
    speech-dispatcher -s -t 0 -C "$dir/conf" -L "$dir/log" -S "$dir/speechd.sock" -P "$dir/speechd.pid" \
        >"$dir/log/stdout" 2>&1 &
    speechd_pid=$!
    export SPEECHD_ADDRESS="unix_socket:$dir/speechd.sock"
    local _
    for _ in $(seq 100); do
        [ -S "$dir/speechd.sock" ] && return 0
        kill -0 "$speechd_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "speech-dispatcher did not start:" >&2
    tail -n 20 "$dir/log/"*.log >&2
    return 1
}

spoken_words() {
    sed -e 's/^[^|]*|//' -e 's/\xe2\x80\xaf/ /g' -e 's/\xc2\xa0/ /g' -e 's/  */ /g' -e 's/ *$//' "$1"
}
