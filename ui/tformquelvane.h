// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "pictures.h"
#include "runsequencer.h"
#include "scenemodel.h"
#include "simulation.h"
#include "simulationwindow.h"
#include "windowlayout.h"

#include <QMainWindow>
#include <QTimer>

#include <array>

class QMenu;
class QPushButton;

namespace ui {

class BevelPanel;
class Disc;
class FocusRing;
class Hotspot;
class InputBlocker;
class PictureView;
class SceneDescription;
class SoundMonitor;
class TFormAbout;
class Voice;

// The simulation window: the scene with its hotspots, the oscilloscope, the
// muscle, the start button, the legend and the instructions. It turns the
// learner's clicks into calls on the scene model and the run sequencer, and
// shows what they draw; it owns the run's timer. Every component carries its
// own name as its object name.
class TFormQuelvane : public QMainWindow, public sim::SimulationWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = sim::layout::kClientWidth;
    static constexpr int kClientHeight = sim::layout::kClientHeight;

    explicit TFormQuelvane(QWidget *parent = nullptr);
    ~TFormQuelvane() override;

    // The box that the About command shows while this window is hidden.
    void setAboutBox(TFormAbout *box) { m_about = box; }

    const sim::Simulation &simulation() const { return m_sim; }
    // A screen shown as a run records it, for a test that sets one up.
    void showRecordedScope(sim::ScopePicture picture) { m_sim.showScope(picture); }
    const sim::SceneModel &scene() const { return m_sim.scene(); }
    const sim::RunSequencer &run() const { return m_sim.run(); }
    sim::ScopePicture shownScope() const { return m_sim.shown().scope(); }
    sim::MusclePicture frontMuscle() const { return m_sim.shown().frontMuscle(); }
    bool isInitialised() const { return m_initialised; }
    bool acceptsInput() const;
    QMenu *popupMenu() const { return m_popup; }
    const FocusRing *focusRing() const { return m_focusRing; }
    const SceneDescription *description() const { return m_description; }
    const Voice *voice() const { return m_voice; }

    // Command handlers, bound to the buttons, menu items and hotspots.
    void FormActivate();
    void Quitter2Click();
    void Effacer1Click();
    void Aproposdecelogiciel1Click();
    void ButDepartClick();
    void TimerTimer();
    void ElectMouseDown();
    void ShapeMouseDown(int neuron);
    // Says the whole scene and the last result, on its key.
    void saySceneSummary();
    // Turns the oscilloscope's sound on or off, on its key.
    void switchSound();
    bool isSoundOn() const;
    // Turns the module's own voice on or off, on its key.
    void toggleVoice();

    // SimulationWindow
    sim::Canvas &sceneCanvas() override { return m_canvas; }
    sim::SceneGeometry sceneGeometry() const override;
    sim::Rgb legendFill(int state) const override;
    void showScope(sim::ScopePicture picture) override;
    void bringToFront(sim::MusclePicture picture) override;
    void setTimerEnabled(bool enabled) override;
    void setWindowEnabled(bool enabled) override;
    void setStartButtonEnabled(bool enabled) override;

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The components of the layout's tree, each made as its kind says, in
    // its parent, in the tree's order.
    void buildComponents(QWidget *client);
    // One component of the tree but a label, kept where the window reaches it.
    QWidget *buildComponent(QWidget *parent, const sim::layout::Component &c);
    QWidget *buildGlyphButton(QWidget *parent, const sim::layout::Component &c);
    QWidget *buildHotspot(QWidget *parent, const sim::layout::Component &c);
    void buildMenus();
    // A key of the window's own, with no menu item, that works during a run
    // too; name is the action's object name.
    void addTellingKey(const char *name, std::string_view key, void (TFormQuelvane::*handler)());
    void buildKeyboardAccess(QWidget *client);
    void refreshScene();
    // While the pop-up menu is open, Qt notes that the pointer has left the
    // component it was opened on, but does not have it repainted: a glyph
    // button would keep its hover shading until the pointer crossed it again.
    // Once the menu has closed, the components that shade are repainted.
    void repaintHoverShading();
    void describeScene();
    // Until the window system has given this window's window the focus, or
    // for kFocusWaitMs at most.
    void waitForTheWindowsFocus();
    static constexpr int kFocusWaitMs = 500;

    sim::Canvas m_canvas;
    sim::Simulation m_sim{*this};
    std::array<QImage, sim::kScopePictures.size()> m_scopes;
    bool m_initialised = false;
    bool m_aboutShown = false;

    QTimer *m_timer = nullptr;
    InputBlocker *m_blocker = nullptr;
    TFormAbout *m_about = nullptr;
    QMenu *m_popup = nullptr;
    FocusRing *m_focusRing = nullptr;
    SceneDescription *m_description = nullptr;
    SoundMonitor *m_sound = nullptr; // made when first asked for
    Voice *m_voice = nullptr;

    PictureView *m_image1 = nullptr;
    PictureView *m_oscillo = nullptr;
    PictureView *m_muscleRel = nullptr;
    PictureView *m_muscleCont = nullptr;
    Hotspot *m_elect = nullptr;
    std::array<Hotspot *, sim::kNeuronCount> m_neuronHotspots{};
    Hotspot *m_shapeMoton = nullptr;
    QWidget *m_shapeElec = nullptr;
    QPushButton *m_butDepart = nullptr;
    QWidget *m_butHelp = nullptr;
    std::array<Disc *, 3> m_legendDiscs{};
};

} // namespace ui
