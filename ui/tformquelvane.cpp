// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformquelvane.h"

#include "bevelpanel.h"
#include "disc.h"
#include "fonts.h"
#include "glyphs.h"
#include "hotspot.h"
#include "inputblocker.h"
#include "musclepictures.h"
#include "paletteimage.h"
#include "pictureview.h"
#include "scenepicture.h"
#include "scopescreens.h"
#include "screencentre.h"
#include "tformabout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace ui {

namespace {

const QColor kTeal(0, 128, 128);
const QColor kButtonFace(192, 192, 192);

// Places, as left, top, width, height in the parent's pixels.
constexpr QRect kButSortir(592, 400, 33, 33);
constexpr QRect kButHelp(512, 400, 33, 33);
constexpr QRect kLabel8(488, 0, 128, 41);
constexpr QRect kButEffacer(480, 400, 33, 33);
constexpr QRect kPanel1(8, 0, 465, 441);
constexpr QRect kPanelLegende(480, 44, 145, 121);
constexpr QRect kPanel2(480, 168, 145, 201);

constexpr QRect kMuscle(419, 128, 24, 95);
constexpr QRect kButDepart(56, 360, 89, 73);
constexpr QRect kPanelO(200, 256, 257, 177);
constexpr QRect kScreen(8, 24, 240, 148);

constexpr std::array<const char *, sim::kNeuronCount> kNeuronNames
    = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"};

// What each screen shows, for those who hear the window rather than see it.
QString scopeDescription(sim::ScopePicture picture)
{
    switch (picture) {
    case sim::ScopePicture::Oscivide: return QStringLiteral("Écran vide");
    case sim::ScopePicture::Osci_3:
        return QStringLiteral("Forte hyperpolarisation enregistrée au niveau du corps cellulaire");
    case sim::ScopePicture::Osci_2:
        return QStringLiteral("Hyperpolarisation enregistrée au niveau du corps cellulaire");
    case sim::ScopePicture::Osci_1:
        return QStringLiteral("Légère hyperpolarisation enregistrée au niveau du corps cellulaire");
    case sim::ScopePicture::Osci0: return QStringLiteral("Potentiel de repos : aucune variation enregistrée");
    case sim::ScopePicture::Osci1:
        return QStringLiteral("Légère dépolarisation enregistrée au niveau du corps cellulaire");
    case sim::ScopePicture::Osci2:
        return QStringLiteral("Dépolarisation enregistrée au niveau du corps cellulaire");
    case sim::ScopePicture::Osci3:
        return QStringLiteral("Potentiel d'action enregistré au niveau du corps cellulaire");
    case sim::ScopePicture::OsciPA:
        return QStringLiteral("Potentiel d'action enregistré au niveau de l'axone");
    }
    return {};
}

constexpr std::array<const char *, 3> kStateNames = {"inactif", "excitateur", "inhibiteur"};

QString neuronDescription(int neuron, int state)
{
    return QStringLiteral("Neurone %1 : %2")
        .arg(neuron)
        .arg(QString::fromUtf8(kStateNames[std::size_t(state)]));
}

QString electrodeDescription(bool atSoma)
{
    return atSoma ? QStringLiteral("Électrode placée sur le corps cellulaire du motoneurone")
                  : QStringLiteral("Électrode placée sur l'axone du motoneurone");
}

QRect toQRect(sim::Rect r) { return {r.left, r.top, r.width, r.height}; }
sim::Rect toSimRect(QRect r) { return {r.left(), r.top(), r.width(), r.height()}; }

template <typename W> W *placed(W *widget, const char *name, const QRect &place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    return l;
}

QLabel *wrappedLabel(QWidget *parent, const char *name, const QString &text, const QRect &place,
    const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(alignment);
    return placed(l, name, place);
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

QToolButton *glyphButton(
    QWidget *parent, const char *name, const QRect &place, assets::Glyph glyph, const QString &hint)
{
    auto *button = placed(new QToolButton(parent), name, place);
    button->setIcon(glyphIcon(glyph));
    button->setIconSize(QSize(assets::kGlyphSize, assets::kGlyphSize));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setCursor(Qt::UpArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QAction *menuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

TFormQuelvane::TFormQuelvane(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_canvas(assets::scenePicture())
{
    setObjectName(QStringLiteral("FormQuelvane"));
    setWindowTitle(QStringLiteral("Quelvane"));
    setFont(faceFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kTeal);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(sim::RunSequencer::kTimerIntervalMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TFormQuelvane::TimerTimer);

    m_blocker = new InputBlocker(this);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->installEventFilter(this);
    setCentralWidget(client);

    buildMenus();
    buildWindowComponents(client);
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

TFormQuelvane::~TFormQuelvane() = default;

void TFormQuelvane::buildWindowComponents(QWidget *client)
{
    auto *sortir = glyphButton(
        client, "ButSortir", kButSortir, assets::Glyph::ButSortir, QStringLiteral("Quitter ce module"));
    connect(sortir, &QToolButton::clicked, this, &TFormQuelvane::Quitter2Click);

    auto *help = glyphButton(
        client, "ButHelp", kButHelp, assets::Glyph::ButHelp, QStringLiteral("Obtenir de l'aide"));
    m_butHelp = help;
    help->setEnabled(false);
    help->unsetCursor();
    // A disabled button swallows its clicks; a right-click there must still
    // reach the window and open the pop-up menu.
    help->installEventFilter(this);

    wrappedLabel(client, "Label8", QStringLiteral("QUELVANE"), kLabel8, faceFont(17, Bold),
        Qt::AlignHCenter | Qt::AlignTop);

    auto *effacer = glyphButton(
        client, "ButEffacer", kButEffacer, assets::Glyph::ButEffacer, QStringLiteral("Effacer l'écran"));
    connect(effacer, &QToolButton::clicked, this, &TFormQuelvane::Effacer1Click);

    auto *panel1 = placed(new BevelPanel(Qt::white, QStringLiteral("Panel1"), client), "Panel1", kPanel1);
    buildScene(panel1);
    auto *legend = placed(new BevelPanel(kButtonFace, QString(), client), "PanelLegende", kPanelLegende);
    buildLegend(legend);
    auto *instructions = placed(new BevelPanel(kButtonFace, QString(), client), "Panel2", kPanel2);
    instructions->setFont(faceFont(10));
    buildInstructions(instructions);
}

void TFormQuelvane::buildScene(QWidget *panel)
{
    const sim::SceneGeometry &g = sim::kSceneGeometry;

    m_muscleCont = placed(new PictureView(panel), "MuscleCont", kMuscle);
    m_muscleCont->setImage(assets::musclePicture(sim::MusclePicture::MuscleCont));
    m_muscleCont->setToolTip(QStringLiteral("Muscle"));
    m_muscleCont->setAccessibleName(QStringLiteral("Muscle"));
    m_muscleCont->setAccessibleDescription(QStringLiteral("Muscle contracté"));

    m_image1 = placed(
        new PictureView(panel), "Image1", QRect(g.image1.x, g.image1.y, sim::kSceneWidth, sim::kSceneHeight));
    m_image1->setImage(assets::toImage(m_canvas));
    m_image1->setAccessibleName(
        QStringLiteral("Schéma : cinq neurones présynaptiques reliés à un motoneurone"));

    m_muscleRel = placed(new PictureView(panel), "MuscleRel", kMuscle);
    m_muscleRel->setImage(assets::musclePicture(sim::MusclePicture::MuscleRel));
    m_muscleRel->setToolTip(QStringLiteral("Muscle"));
    m_muscleRel->setAccessibleName(QStringLiteral("Muscle"));
    m_muscleRel->setAccessibleDescription(QStringLiteral("Muscle relâché"));

    m_elect = placed(
        new Hotspot(QStringLiteral("Electrode : cliquer pour déplacer"), panel), "Elect", toQRect(g.elect));
    connect(m_elect, &Hotspot::pressed, this, &TFormQuelvane::ElectMouseDown);

    for (int n = 1; n <= sim::kNeuronCount; ++n) {
        auto *hotspot
            = placed(new Hotspot(QStringLiteral("Neurone : cliquer pour activer / désactiver"), panel),
                kNeuronNames[std::size_t(n - 1)], toQRect(g.neurons[std::size_t(n - 1)]));
        connect(hotspot, &Hotspot::pressed, this, [this, n] { ShapeMouseDown(n); });
        m_neuronHotspots[std::size_t(n - 1)] = hotspot;
    }

    m_butDepart = placed(new QPushButton(QStringLiteral("Départ"), panel), "ButDepart", kButDepart);
    m_butDepart->setFont(faceFont(13));
    m_butDepart->setIcon(glyphIcon(assets::Glyph::ButDepart));
    m_butDepart->setIconSize(QSize(assets::kGlyphSize, assets::kGlyphSize));
    m_butDepart->setToolTip(QStringLiteral("Cliquer ici pour lancer la simulation"));
    m_butDepart->setAccessibleName(m_butDepart->toolTip());
    m_butDepart->setCursor(Qt::UpArrowCursor);
    m_butDepart->setFocusPolicy(Qt::NoFocus);
    connect(m_butDepart, &QPushButton::clicked, this, &TFormQuelvane::ButDepartClick);

    // The oscilloscope's electrode input: a marker the oscilloscope panel hides.
    m_shapeElec = placed(new QWidget(panel), "ShapeElec", toQRect(g.shapeElec));

    m_shapeMoton = placed(new Hotspot(QStringLiteral("Motoneurone, cliquer pour diapo."), panel),
        "ShapeMoton", toQRect(g.shapeMoton));

    auto *scope
        = placed(new BevelPanel(kButtonFace, QStringLiteral("Pas d'oscilloscope pour ce niveau"), panel),
            "PanelO", kPanelO);
    buildOscilloscope(scope);
}

void TFormQuelvane::buildOscilloscope(QWidget *panel)
{
    m_oscillo = placed(new PictureView(panel), "Oscillo", kScreen);
    m_oscillo->setAccessibleName(QStringLiteral("Écran de l'oscilloscope"));
    showScope(sim::ScopePicture::Oscivide);
    label(panel, "Label5", QStringLiteral("référence"), {168, 4}, faceFont(12));
    label(panel, "Label6", QStringLiteral("électrode"), {88, 4}, faceFont(12));
}

void TFormQuelvane::buildLegend(QWidget *panel)
{
    constexpr std::array<QRect, 3> discs = {{{8, 32, 17, 17}, {8, 64, 17, 17}, {8, 96, 17, 17}}};
    const std::array<QColor, 3> fills = {Qt::white, QColor(0, 255, 0), QColor(128, 0, 128)};
    constexpr std::array<const char *, 3> names = {"Shapeleg0", "Shapeleg1", "Shapeleg2"};
    for (int state = 2; state >= 0; --state) {
        m_legendDiscs[std::size_t(state)] = placed(
            new Disc(fills[std::size_t(state)], panel), names[std::size_t(state)], discs[std::size_t(state)]);
        m_legendDiscs[std::size_t(state)]->setAccessibleName(
            QStringLiteral("Couleur d'un neurone %1")
                .arg(QString::fromUtf8(kStateNames[std::size_t(state)])));
    }
    const QFont bold = faceFont(13, Bold);
    label(panel, "Label1", QString::fromUtf8(kStateNames[0]), {32, 32}, bold);
    label(panel, "Label2", QString::fromUtf8(kStateNames[1]), {32, 64}, bold);
    label(panel, "Label3", QString::fromUtf8(kStateNames[2]), {32, 96}, bold);
    label(panel, "Label4", QStringLiteral("Type du neurone :"), {8, 8}, bold);
}

void TFormQuelvane::buildInstructions(QWidget *panel)
{
    const QFont text = faceFont(10);
    label(
        panel, "Label9", QStringLiteral("MODE D'EMPLOI :"), {8, 16}, faceFont(13, Bold | Italic | Underline));
    wrappedLabel(panel, "Label10", QStringLiteral("1) Activer au moins un neurone dans la fenêtre de gauche"),
        {8, 40, 129, 49}, text);
    wrappedLabel(panel, "Label11",
        QStringLiteral("2) Choisir l'un des deux emplacements possibles pour l'électrode"), {8, 88, 129, 49},
        text);
    wrappedLabel(panel, "Label12",
        QStringLiteral("3) Cliquer sur [DEPART] et observer le résultat sur l'écran de l'oscilloscope"),
        {8, 136, 129, 41}, text);
    label(panel, "Label13", QStringLiteral("Bon travail !!!"), {64, 184}, text);
}

void TFormQuelvane::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, kButtonFace);
    barPalette.setColor(QPalette::Button, kButtonFace);
    bar->setPalette(barPalette);
    bar->setAutoFillBackground(true);

    QMenu *fichier = bar->addMenu(QStringLiteral("&Fichier"));
    fichier->menuAction()->setObjectName(QStringLiteral("Fichier1"));
    connect(menuItem(fichier, "Quitter1", QStringLiteral("&Quitter"), QKeySequence(Qt::ALT | Qt::Key_F4)),
        &QAction::triggered, this, &TFormQuelvane::Quitter2Click);

    QMenu *affichage = bar->addMenu(QStringLiteral("&Affichage"));
    affichage->menuAction()->setObjectName(QStringLiteral("Affichage1"));
    connect(menuItem(
                affichage, "Effacrelcran1", QStringLiteral("&Effacer l'écran"), QKeySequence(Qt::Key_Delete)),
        &QAction::triggered, this, &TFormQuelvane::Effacer1Click);

    QMenu *aide = bar->addMenu(QStringLiteral("A&ide"));
    aide->menuAction()->setObjectName(QStringLiteral("Aide2"));
    menuItem(aide, "Obtenirdelaide1", QStringLiteral("&Obtenir de l'aide"), QKeySequence(Qt::Key_F1));
    connect(menuItem(aide, "Aproposdecelogiciel1", QStringLiteral("A propos de ce logiciel")),
        &QAction::triggered, this, &TFormQuelvane::Aproposdecelogiciel1Click);

    QAction *gap = bar->addAction(QStringLiteral("        "));
    gap->setObjectName(QStringLiteral("N2"));

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *save = menuItem(m_popup, "Enregistrerlimagedelcran1",
        QStringLiteral("Enregistrer l'image de l'écran"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QMenu *oscilloscope = m_popup->addMenu(QStringLiteral("Affichage"));
    oscilloscope->menuAction()->setObjectName(QStringLiteral("Oscilloscope1"));
    connect(menuItem(oscilloscope, "Effacer1", QStringLiteral("Effacer"), QKeySequence(Qt::Key_Delete)),
        &QAction::triggered, this, &TFormQuelvane::Effacer1Click);
    QAction *aide1 = menuItem(m_popup, "Aide1", QStringLiteral("Aide"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(menuItem(m_popup, "Quitter2", QStringLiteral("&Quitter ce module"),
                QKeySequence(Qt::ALT | Qt::Key_F4)),
        &QAction::triggered, this, &TFormQuelvane::Quitter2Click);
    // The pop-up's own shortcuts are taken by the window as well; those it
    // shares with the menu bar are left to the bar, so that none is ambiguous.
    addAction(save);
    addAction(aide1);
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

bool TFormQuelvane::acceptsInput() const { return !m_blocker->isBlocking(); }

void TFormQuelvane::FormActivate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    m_scene.FormActivate();
    refreshScene();
    describeScene();
}

void TFormQuelvane::Quitter2Click() { close(); }

void TFormQuelvane::Effacer1Click() { showScope(sim::ScopePicture::Oscivide); }

void TFormQuelvane::Aproposdecelogiciel1Click()
{
    if (!m_about)
        return;
    hide();
    m_about->exec();
    show();
    // Back as it was, keyboard included: its shortcuts work again at once.
    raise();
    activateWindow();
}

void TFormQuelvane::ButDepartClick()
{
    m_run.ButDepartClick();
    refreshScene();
}

void TFormQuelvane::TimerTimer()
{
    m_run.TimerTimer();
    refreshScene();
}

void TFormQuelvane::ElectMouseDown()
{
    m_scene.ElectMouseDown();
    refreshScene();
    describeScene();
}

void TFormQuelvane::ShapeMouseDown(int neuron)
{
    m_scene.ShapeMouseDown(neuron);
    refreshScene();
    describeScene();
}

void TFormQuelvane::describeScene()
{
    for (int n = 1; n <= sim::kNeuronCount; ++n)
        m_neuronHotspots[std::size_t(n - 1)]->setAccessibleDescription(
            neuronDescription(n, m_scene.NeuronState(n)));
    m_elect->setAccessibleDescription(electrodeDescription(m_scene.ElectrodeAtSoma()));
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

void TFormQuelvane::showScope(sim::ScopePicture picture)
{
    m_shownScope = picture;
    // Unpacked when first shown: most screens wait for a run, and some never come.
    QImage &screen = m_scopes[std::size_t(picture)];
    if (screen.isNull())
        screen = assets::scopeScreen(picture);
    m_oscillo->setImage(screen);
    m_oscillo->setAccessibleDescription(scopeDescription(picture));
}

void TFormQuelvane::bringToFront(sim::MusclePicture picture)
{
    m_frontMuscle = picture;
    (picture == sim::MusclePicture::MuscleRel ? m_muscleRel : m_muscleCont)->raise();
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
