// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenedescription.h"

#include "accessibleinterfaces.h"
#include "announcer.h"
#include "geometry.h"
#include "scenetexts.h"
#include "windowlayout.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace ui {

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

} // namespace

SceneDescription::SceneDescription(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    installAccessibleInterfaces();
    // Every component a screen reader meets has a name; those without one of
    // their own are named as every edition of the window names them.
    for (const sim::ComponentName &n : sim::kComponentNames)
        component(std::string(n.component).c_str())->setAccessibleName(text(n.name));
    for (std::string_view name : sim::kOnScreenOnly)
        leaveOutOfAccessibility(component(std::string(name).c_str()));
    // Each menu is named by its title, as its entry in the bar reads.
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (menu->accessibleName().isEmpty())
            menu->setAccessibleName(menu->title().remove(u'&'));

    for (int n = 1; n <= sim::kNeuronCount; ++n)
        neuron(n)->setAccessibleName(QString::fromStdString(sim::neuronName(n)));
    component("Elect")->setAccessibleName(text(sim::kElectrodeName));
    // Named by its caption.
    auto *start = qobject_cast<QAbstractButton *>(component("ButDepart"));
    start->setAccessibleName(start->text());
    start->setAccessibleDescription(start->toolTip());

    m_announcer = new Announcer(text(sim::kNoRunSentence), component("ClientArea"));
}

QWidget *SceneDescription::component(const char *name) const
{
    auto *w = m_window->findChild<QWidget *>(QString::fromLatin1(name));
    Q_ASSERT_X(w, "SceneDescription", name);
    return w;
}

QWidget *SceneDescription::neuron(int neuron) const
{
    return component(std::string(sim::layout::kNeuronNames[std::size_t(neuron - 1)]).c_str());
}

void SceneDescription::neuronChanged(int neuron, int state)
{
    m_neuronStates[std::size_t(neuron - 1)] = state;
    this->neuron(neuron)->setAccessibleDescription(text(sim::neuronStateText(state)));
}

void SceneDescription::electrodeChanged(bool atSoma)
{
    m_atSoma = atSoma;
    component("Elect")->setAccessibleDescription(text(sim::electrodePlaceText(atSoma)));
}

// Screen readers do not read out a changed description (Qt's bridge sends the
// object in place of the new text, and Orca drops it), so the change is said.
void SceneDescription::neuronPressed(int neuron, int state)
{
    neuronChanged(neuron, state);
    m_announcer->announce(QString::fromStdString(sim::neuronChangeSentence(neuron, state)));
}

void SceneDescription::electrodeMoved(bool atSoma)
{
    electrodeChanged(atSoma);
    m_announcer->announce(QString::fromStdString(sim::electrodeMoveSentence(atSoma)));
}

// Named with what they show, rather than described: a reader reaching them
// or reviewing the window reads the name.
void SceneDescription::scopeShown(const std::string &name)
{
    QWidget *screen = component("Oscillo");
    if (screen->accessibleName() != QString::fromStdString(name))
        screen->setAccessibleName(QString::fromStdString(name));
}

void SceneDescription::muscleInFront(const std::string &name)
{
    QWidget *muscle = component("MuscleRel");
    if (muscle->accessibleName() != QString::fromStdString(name))
        muscle->setAccessibleName(QString::fromStdString(name));
}

void SceneDescription::say(const std::string &sentence)
{
    m_announcer->announce(QString::fromStdString(sentence));
}

void SceneDescription::voiceTurned(bool on)
{
    m_announcer->announce(text(on ? sim::kVoiceOnSentence : sim::kVoiceOffSentence));
}

void SceneDescription::voiceUnavailable() { m_announcer->announce(text(sim::kVoiceUnavailableSentence)); }

// A neuron and the electrode with their states, as the page names them; the
// other controls by their names, which say what they show.
QString SceneDescription::reachedSentence(const QWidget *control) const
{
    std::string name = control->accessibleName().toStdString();
    for (int n = 1; n <= sim::kNeuronCount; ++n)
        if (control == neuron(n))
            name = sim::neuronChangeSentence(n, m_neuronStates[std::size_t(n - 1)]);
    if (control == component("Elect"))
        name = sim::electrodeMoveSentence(m_atSoma);
    return QString::fromStdString(sim::reachedSentence(name, control->toolTip().toStdString()));
}

} // namespace ui
