// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shownscene.h"

#include "scenemodel.h"

namespace sim {

ShownScene::ShownScene(SimulationWindow &window, const SceneModel &scene)
    : m_window(window)
    , m_scene(scene)
{
}

// Written down before the window shows it, so that the window, naming what it
// shows, reads the new record.
void ShownScene::showScope(ScopePicture picture)
{
    m_scope = picture;
    m_scopeAtSoma = m_scene.ElectrodeAtSoma();
    m_window.showScope(picture);
}

void ShownScene::bringToFront(MusclePicture picture)
{
    m_front = picture;
    m_window.bringToFront(picture);
}

} // namespace sim
