// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformquelvane.h"

#include "accessibleinterfaces.h"
#include "announcer.h"
#include "bevelpanel.h"
#include "disc.h"
#include "focusring.h"
#include "fonts.h"
#include "glyphs.h"
#include "hotspot.h"
#include "inputblocker.h"
#include "keyboardaccess.h"
#include "menuopeningalt.h"
#include "musclepictures.h"
#include "paletteimage.h"
#include "pictureview.h"
#include "scenedescription.h"
#include "scenepicture.h"
#include "scenetexts.h"
#include "scopescreens.h"
#include "screencentre.h"
#include "soundmonitor.h"
#include "tformabout.h"
#include "voice.h"
#include "windowlayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <map>

namespace ui {

namespace {

namespace layout = sim::layout;

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QColor toQColor(sim::Rgb c) { return {c.r, c.g, c.b}; }

QFont toQFont(const layout::Font &font)
{
    // The style bits of the table are those of faceFont.
    return faceFont(font.pixelSize, font.style);
}

QKeySequence toQKeySequence(const layout::Shortcut &shortcut)
{
    int key = 0;
    switch (shortcut.key) {
    case layout::Key::None: return {};
    case layout::Key::Delete: key = Qt::Key_Delete; break;
    case layout::Key::F1: key = Qt::Key_F1; break;
    case layout::Key::F4: key = Qt::Key_F4; break;
    case layout::Key::S: key = Qt::Key_S; break;
    }
    if (shortcut.modifiers & layout::Shift)
        key |= Qt::SHIFT;
    if (shortcut.modifiers & layout::Ctrl)
        key |= Qt::CTRL;
    if (shortcut.modifiers & layout::Alt)
        key |= Qt::ALT;
    return QKeySequence(key);
}

QRect toQRect(sim::Rect r) { return {r.left, r.top, r.width, r.height}; }
sim::Rect toSimRect(QRect r) { return {r.left(), r.top(), r.width(), r.height()}; }

// A label of the table: fixed size and word-wrapped, or sized to its text.
QLabel *label(QWidget *parent, const layout::Component &spec)
{
    auto *l = new QLabel(text(spec.text), parent);
    l->setObjectName(text(spec.name));
    l->setFont(toQFont(spec.font));
    if (spec.wordWrap) {
        l->setWordWrap(true);
        l->setAlignment(spec.align == layout::Align::TopCentre ? Qt::AlignHCenter | Qt::AlignTop
                                                               : Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(toQRect(spec.place));
    } else {
        l->move(spec.place.left, spec.place.top);
        l->adjustSize();
    }
    return l;
}

// One 16 x 16 image of a glyph strip, its transparent colour (that of the
// bottom-left pixel) made transparent.
QPixmap glyphPixmap(const QImage &strip, int index)
{
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    QImage image = strip.copy(index * assets::kGlyphSize, 0, assets::kGlyphSize, assets::kGlyphSize)
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

QIcon glyphIcon(assets::Glyph which)
{
    const QImage strip = assets::glyph(which);
    QIcon icon;
    icon.addPixmap(glyphPixmap(strip, 0), QIcon::Normal);
    if (strip.width() > assets::kGlyphSize) {
        icon.addPixmap(glyphPixmap(strip, 1), QIcon::Disabled);
    } else {
        // A single image is drawn disabled from its black pixels only, and the
        // lightning has none: when disabled the button shows its caption alone.
        QPixmap blank(assets::kGlyphSize, assets::kGlyphSize);
        blank.fill(Qt::transparent);
        icon.addPixmap(blank, QIcon::Disabled);
    }
    return icon;
}

QToolButton *glyphButton(QWidget *parent, const layout::Component &spec)
{
    auto *button = new QToolButton(parent);
    button->setIcon(glyphIcon(spec.glyph));
    button->setIconSize(QSize(assets::kGlyphSize, assets::kGlyphSize));
    button->setToolTip(text(spec.hint));
    button->setAccessibleName(text(spec.hint));
    button->setCursor(Qt::UpArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *startButton(QWidget *parent, const layout::Component &spec)
{
    auto *button = new QPushButton(text(spec.text), parent);
    button->setFont(toQFont(spec.font));
    button->setIcon(glyphIcon(spec.glyph));
    button->setIconSize(QSize(assets::kGlyphSize, assets::kGlyphSize));
    button->setToolTip(text(spec.hint));
    button->setCursor(Qt::UpArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Connects what the sender's signal does to the window's handler for the command.
template <typename Sender, typename Signal>
void bind(TFormQuelvane *form, Sender *sender, Signal signal, layout::Command command, int neuron = 0)
{
    switch (command) {
    case layout::Command::Quit: QObject::connect(sender, signal, form, &TFormQuelvane::Quitter2Click); break;
    case layout::Command::ClearScreen:
        QObject::connect(sender, signal, form, &TFormQuelvane::Effacer1Click);
        break;
    case layout::Command::About:
        QObject::connect(sender, signal, form, &TFormQuelvane::Aproposdecelogiciel1Click);
        break;
    case layout::Command::Start:
        QObject::connect(sender, signal, form, &TFormQuelvane::ButDepartClick);
        break;
    case layout::Command::MoveElectrode:
        QObject::connect(sender, signal, form, &TFormQuelvane::ElectMouseDown);
        break;
    case layout::Command::CycleNeuron:
        QObject::connect(sender, signal, form, [form, neuron] { form->ShapeMouseDown(neuron); });
        break;
    case layout::Command::None:
    case layout::Command::Submenu: break;
    }
}

QAction *menuItem(QMenu *menu, const layout::MenuEntry &entry)
{
    QAction *action = menu->addAction(text(entry.caption));
    action->setObjectName(text(entry.name));
    action->setShortcut(toQKeySequence(entry.shortcut));
    return action;
}

} // namespace

TFormQuelvane::TFormQuelvane(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_canvas(assets::scenePicture())
{
    // Before any component exists, so that each has its own interface from the start.
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("FormQuelvane"));
    setWindowTitle(text(layout::kWindowTitle));
    setFont(toQFont(layout::kWindowFont));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(layout::kWindowColor));
    pal.setColor(QPalette::WindowText, toQColor(layout::kWindowFont.color));
    setPalette(pal);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(sim::RunSequencer::kTimerIntervalMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TFormQuelvane::TimerTimer);

    m_blocker = new InputBlocker(this);
    m_voice = new Voice(this);

    auto *client = new QWidget(this);
    client->setObjectName(text(layout::kClientArea));
    client->setAutoFillBackground(true);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->installEventFilter(this);
    setCentralWidget(client);

    buildMenus();
    buildComponents(client);
    buildKeyboardAccess(client);
    m_description = new SceneDescription(this);
    m_description->scopeShown(m_sim.scopeName());
    m_description->muscleInFront(m_sim.muscleName());
    // The voice says what screen readers are told.
    connect(m_description->announcer(), &Announcer::announced, m_voice, &Voice::say);
    connect(m_voice, &Voice::unavailable, m_description, &SceneDescription::voiceUnavailable);
    setFixedSize(kClientWidth, layout::kWindowHeight);
}

TFormQuelvane::~TFormQuelvane() = default;

void TFormQuelvane::buildComponents(QWidget *client)
{
    std::map<std::string_view, QWidget *> panels{{layout::kClientArea, client}};
    for (const layout::Component &c : layout::kComponents) {
        QWidget *parent = panels.at(c.parent);
        if (c.kind == layout::Kind::Label) {
            // Placed by itself: a label without a width takes the size of its text.
            label(parent, c);
            continue;
        }
        QWidget *component = buildComponent(parent, c);
        if (c.kind == layout::Kind::Panel)
            panels.emplace(c.name, component);
        component->setObjectName(text(c.name));
        component->setGeometry(toQRect(c.place));
    }
    showScope(sim::ScopePicture::Oscivide);
}

QWidget *TFormQuelvane::buildComponent(QWidget *parent, const layout::Component &c)
{
    switch (c.kind) {
    case layout::Kind::Panel: {
        auto *panel = new BevelPanel(toQColor(c.color), text(c.text), parent);
        if (c.font.pixelSize)
            panel->setFont(toQFont(c.font));
        return panel;
    }
    case layout::Kind::GlyphButton: return buildGlyphButton(parent, c);
    case layout::Kind::StartButton:
        m_butDepart = startButton(parent, c);
        bind(this, m_butDepart, &QPushButton::clicked, c.command);
        return m_butDepart;
    case layout::Kind::Scene:
        m_image1 = new PictureView(parent);
        m_image1->setImage(assets::toImage(m_canvas));
        m_image1->setAccessibleName(text(sim::kScenePictureName));
        m_image1->setAccessibleDescription(text(sim::kSceneCaption));
        return m_image1;
    case layout::Kind::Muscle: {
        auto *muscle = new PictureView(parent);
        muscle->setImage(assets::musclePicture(c.muscle));
        muscle->setToolTip(text(c.hint));
        return (c.muscle == sim::MusclePicture::MuscleRel ? m_muscleRel : m_muscleCont) = muscle;
    }
    case layout::Kind::Scope: return m_oscillo = new PictureView(parent);
    case layout::Kind::Hotspot: return buildHotspot(parent, c);
    case layout::Kind::Marker: return m_shapeElec = new QWidget(parent);
    case layout::Kind::Disc: {
        auto *disc = new Disc(toQColor(c.color), parent);
        disc->setAccessibleName(QString::fromStdString(sim::legendDiscName(c.state)));
        return m_legendDiscs[std::size_t(c.state)] = disc;
    }
    case layout::Kind::Label: break;
    }
    return nullptr;
}

QWidget *TFormQuelvane::buildGlyphButton(QWidget *parent, const layout::Component &c)
{
    auto *button = glyphButton(parent, c);
    bind(this, button, &QToolButton::clicked, c.command);
    if (!c.enabled) {
        button->setEnabled(false);
        button->unsetCursor();
        // A disabled button swallows its clicks; a right-click there must
        // still reach the window and open the pop-up menu.
        button->installEventFilter(this);
        m_butHelp = button;
    }
    return button;
}

QWidget *TFormQuelvane::buildHotspot(QWidget *parent, const layout::Component &c)
{
    auto *hotspot = new Hotspot(text(c.hint), parent);
    bind(this, hotspot, &Hotspot::pressed, c.command, c.neuron);
    if (c.command == layout::Command::CycleNeuron)
        m_neuronHotspots[std::size_t(c.neuron - 1)] = hotspot;
    else if (c.command == layout::Command::MoveElectrode)
        m_elect = hotspot;
    else
        m_shapeMoton = hotspot;
    return hotspot;
}

void TFormQuelvane::buildKeyboardAccess(QWidget *client)
{
    // In the order the scene reads, top to bottom, then the window's buttons:
    // the layout table's, which the web page follows too.
    std::vector<QWidget *> controls;
    for (std::string_view name : layout::kTabOrder)
        controls.push_back(client->findChild<QWidget *>(text(name)));
    m_focusRing = new FocusRing(client);
    auto *access = new KeyboardAccess(m_focusRing, std::move(controls), m_popup);
    connect(access, &KeyboardAccess::reached, this,
        [this](QWidget *control) { m_voice->say(m_description->reachedSentence(control)); });
}

bool TFormQuelvane::focusNextPrevChild(bool next)
{
    // During a run the focus stays where it is, even on the start button that
    // the run disables, and comes back with the keyboard when the run ends.
    if (!acceptsInput())
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

void TFormQuelvane::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, toQColor(layout::kButtonFace));
    barPalette.setColor(QPalette::Button, toQColor(layout::kButtonFace));
    bar->setPalette(barPalette);
    bar->setAutoFillBackground(true);
    bar->setFixedHeight(layout::kMenuBarHeight);
    new MenuOpeningAlt(bar);

    QMenu *submenu = nullptr;
    for (const layout::MenuEntry &entry : layout::kMainMenu1) {
        if (entry.depth == 1) {
            bind(this, menuItem(submenu, entry), &QAction::triggered, entry.command);
        } else if (entry.command == layout::Command::Submenu) {
            submenu = bar->addMenu(text(entry.caption));
            submenu->menuAction()->setObjectName(text(entry.name));
        } else {
            QAction *action = bar->addAction(text(entry.caption));
            action->setObjectName(text(entry.name));
        }
    }

    // Asked at any moment, a run's included: they only tell, or turn how the
    // window tells or sounds on or off (a student listens to a run).
    addTellingKey("Resume", sim::kSummaryKey, &TFormQuelvane::saySceneSummary);
    addTellingKey("Voix", sim::kVoiceKey, &TFormQuelvane::toggleVoice);
    addTellingKey("Son", sim::kSoundKey, &TFormQuelvane::switchSound);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    // Once Qt has handled the event that closed the menu.
    connect(m_popup, &QMenu::aboutToHide, this, &TFormQuelvane::repaintHoverShading, Qt::QueuedConnection);
    submenu = nullptr;
    for (const layout::MenuEntry &entry : layout::kPopupMenu1) {
        if (entry.command == layout::Command::Submenu) {
            submenu = m_popup->addMenu(text(entry.caption));
            submenu->menuAction()->setObjectName(text(entry.name));
            continue;
        }
        QAction *action = menuItem(entry.depth == 1 ? submenu : m_popup, entry);
        bind(this, action, &QAction::triggered, entry.command);
        // The pop-up's own shortcuts are taken by the window as well; those it
        // shares with the menu bar are left to the bar, so that none is ambiguous.
        const bool onTheBar = std::any_of(layout::kMainMenu1.begin(), layout::kMainMenu1.end(),
            [&](const layout::MenuEntry &e) { return e.shortcut.shownAs == entry.shortcut.shownAs; });
        if (!entry.shortcut.shownAs.empty() && !onTheBar)
            addAction(action);
    }
}

void TFormQuelvane::addTellingKey(const char *name, std::string_view key, void (TFormQuelvane::*handler)())
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(text(key)));
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    m_blocker->letThrough(action);
}

void TFormQuelvane::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_initialised) {
        centreOnScreen(*this);
        FormActivate();
    }
}

void TFormQuelvane::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    m_blocker->setBlocking(false);
    QMainWindow::closeEvent(event);
    emit closed();
}

bool TFormQuelvane::eventFilter(QObject *watched, QEvent *event)
{
    // A right-click anywhere in the client area opens the pop-up menu when the
    // button comes up, after a hotspot under it has taken the press.
    const bool inClientArea = watched == centralWidget() || watched == m_butHelp;
    if (inClientArea && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            m_popup->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    if (watched == centralWidget() && event->type() == QEvent::MouseButtonPress)
        return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    return QMainWindow::eventFilter(watched, event);
}

void TFormQuelvane::repaintHoverShading()
{
    for (QWidget *component : findChildren<QWidget *>())
        if (component->window() == window() && component->testAttribute(Qt::WA_Hover))
            component->update();
}

bool TFormQuelvane::acceptsInput() const { return !m_blocker->isBlocking(); }

void TFormQuelvane::FormActivate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    m_sim.FormActivate();
    refreshScene();
    describeScene();
}

void TFormQuelvane::Quitter2Click() { close(); }

void TFormQuelvane::Effacer1Click() { m_description->say(m_sim.Effacer1Click()); }

void TFormQuelvane::Aproposdecelogiciel1Click()
{
    if (!m_about || m_aboutShown)
        return;
    const QScopedValueRollback shown(m_aboutShown, true);
    waitForTheWindowsFocus();
    const QPointer<QWidget> focused = focusWidget();
    hide();
    m_voice->say(text(sim::aboutBoxSentence()));
    m_about->exec();
    show();
    // Back as it was, keyboard included: its shortcuts work again at once.
    raise();
    activateWindow();
    // Held inside the backdrop, the window is not activated again, and the
    // focus would stay on the box's hidden button: it goes back where it was.
    if (focused && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

void TFormQuelvane::waitForTheWindowsFocus()
{
    // Natively on Wayland only, where the window is a part of the backdrop (no
    // test runs a screen reader there; on X11 the window is a window of its
    // own, and returns at once). Chosen from a menu, the command comes as the
    // menu closes, before the window system gives the window back its focus:
    // the box would take the focus first, and a screen reader, told
    // afterwards that the backdrop is active, would leave the box for it.
    QWindow *own = window()->windowHandle();
    if (isWindow() || !own || !own->isVisible() || QGuiApplication::focusWindow() == own)
        return;
    QEventLoop wait;
    QTimer::singleShot(kFocusWaitMs, &wait, &QEventLoop::quit);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, &wait, [&wait, own](QWindow *focus) {
        if (focus == own)
            wait.quit();
    });
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void TFormQuelvane::ButDepartClick()
{
    const std::string said = m_sim.ButDepartClick();
    refreshScene();
    m_description->say(said);
}

void TFormQuelvane::TimerTimer()
{
    const std::string said = m_sim.TimerTimer();
    refreshScene();
    if (m_sound)
        m_sound->tick(sim::tickScene(m_sim.run(), m_sim.scene(), shownScope(), frontMuscle()));
    if (!said.empty())
        m_description->say(said);
}

void TFormQuelvane::saySceneSummary() { m_description->say(m_sim.summary()); }

void TFormQuelvane::switchSound()
{
    if (!m_sound) {
        m_sound = new SoundMonitor(this);
        connect(m_sound, &SoundMonitor::unavailable, this,
            [this] { m_description->say(std::string(sim::kSoundUnavailableSentence)); });
    }
    if (m_sound->isUnavailable()) {
        m_description->say(std::string(sim::kSoundUnavailableSentence));
        return;
    }
    m_sound->setOn(!m_sound->isOn());
    m_description->say(std::string(m_sound->isOn() ? sim::kSoundOnSentence : sim::kSoundOffSentence));
}

bool TFormQuelvane::isSoundOn() const { return m_sound && m_sound->isOn() && !m_sound->isUnavailable(); }

void TFormQuelvane::toggleVoice()
{
    // Turned on, it says so itself; turned off, it is silent at once, and a
    // screen reader is told.
    const bool on = !m_voice->isOn();
    m_voice->setOn(on);
    m_description->voiceTurned(on);
}

void TFormQuelvane::ElectMouseDown()
{
    m_sim.ElectMouseDown();
    refreshScene();
    m_description->electrodeMoved(scene().ElectrodeAtSoma());
}

void TFormQuelvane::ShapeMouseDown(int neuron)
{
    m_sim.ShapeMouseDown(neuron);
    refreshScene();
    m_description->neuronPressed(neuron, scene().NeuronState(neuron));
}

void TFormQuelvane::describeScene()
{
    for (int n = 1; n <= sim::kNeuronCount; ++n)
        m_description->neuronChanged(n, scene().NeuronState(n));
    m_description->electrodeChanged(scene().ElectrodeAtSoma());
}

void TFormQuelvane::refreshScene()
{
    const sim::Rect damage = m_canvas.takeDamage();
    if (!damage.isEmpty())
        m_image1->updatePart(
            m_canvas.bits(), m_canvas.width(), QRect(damage.left, damage.top, damage.width, damage.height));
}

sim::SceneGeometry TFormQuelvane::sceneGeometry() const
{
    sim::SceneGeometry g;
    g.image1 = {m_image1->x(), m_image1->y()};
    g.elect = toSimRect(m_elect->geometry());
    g.shapeElec = toSimRect(m_shapeElec->geometry());
    for (std::size_t n = 0; n < m_neuronHotspots.size(); ++n)
        g.neurons[n] = toSimRect(m_neuronHotspots[n]->geometry());
    g.shapeMoton = toSimRect(m_shapeMoton->geometry());
    return g;
}

sim::Rgb TFormQuelvane::legendFill(int state) const
{
    const QColor c = m_legendDiscs[std::size_t(state)]->fillColor();
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

// What the screen shows is written down by the simulation before it comes
// here, and named from that record.
void TFormQuelvane::showScope(sim::ScopePicture picture)
{
    // Unpacked when first shown: most screens wait for a run, and some never come.
    QImage &screen = m_scopes[std::size_t(picture)];
    if (screen.isNull())
        screen = assets::scopeScreen(picture);
    m_oscillo->setImage(screen);
    if (m_description)
        m_description->scopeShown(m_sim.scopeName());
}

void TFormQuelvane::bringToFront(sim::MusclePicture picture)
{
    (picture == sim::MusclePicture::MuscleRel ? m_muscleRel : m_muscleCont)->raise();
    m_description->muscleInFront(m_sim.muscleName());
}

void TFormQuelvane::setTimerEnabled(bool enabled)
{
    if (enabled)
        m_timer->start();
    else
        m_timer->stop();
}

void TFormQuelvane::setWindowEnabled(bool enabled) { m_blocker->setBlocking(!enabled); }

void TFormQuelvane::setStartButtonEnabled(bool enabled) { m_butDepart->setEnabled(enabled); }

} // namespace ui
