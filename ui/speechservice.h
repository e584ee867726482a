// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ui {

// A speech service that speaks French, one sentence at a time. Whatever it
// does, it never keeps the caller waiting.
class SpeechService {
public:
    virtual ~SpeechService() = default;

    // Cuts whatever is still being said, then says sentence (UTF-8); an empty
    // sentence only cuts.
    virtual void say(const std::string &sentence) = 0;
};

// What a service tells of itself, on a thread of its own: answered(true) once
// it is reached, answered(false) if it cannot be or stops answering.
using Answered = std::function<void(bool reached)>;

// The system's speech service, speech-dispatcher, reached when this is made.
std::unique_ptr<SpeechService> connectSpeechDispatcher(Answered answered);

} // namespace ui
