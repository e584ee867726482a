// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibleinterfaces.h"

#include "announcement.h"
#include "bevelpanel.h"
#include "hotspot.h"
#include "inputblocker.h"
#include "pictureview.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QFocusFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

namespace ui {

namespace {

const char *const kLeftOut = "quelvaneLeftOutOfAccessibility";

// The module's own windows, known by their classes' names: they install these
// interfaces, and this file does not depend on them in turn.
bool isSimulationWindow(const QObject *object) { return object->inherits("ui::TFormQuelvane"); }
bool isModuleWindow(const QObject *object)
{
    return isSimulationWindow(object) || object->inherits("ui::TFormAbout");
}

bool isLeftOut(const QObject *object) { return object->property(kLeftOut).toBool(); }

// An item with no text to read (the menu bar's blank gap) is left out too.
bool isBlank(const QAction *action) { return !action->isSeparator() && action->text().trimmed().isEmpty(); }

// The children it shows, less those left out (and, if asked, less those
// hidden).
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role, bool visibleOnly = false)
        : QAccessibleWidget(widget, role)
        , m_visibleOnly(visibleOnly)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> children;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !isLeftOut(w) && !qobject_cast<QFocusFrame *>(w)
                && !qobject_cast<QMenu *>(w) && (!m_visibleOnly || w->isVisible()))
                children << w;
        }
        return children;
    }

    bool m_visibleOnly;
};

// What Press does: as a mouse press on a hotspot, as a click on a button.
void pressAsTheMouse(Hotspot *hotspot) { hotspot->press(); }
void pressAsTheMouse(QAbstractButton *button) { button->click(); }

// A hotspot, or a button of the window: a button that Press acts on as the
// mouse does, bound to the space bar; disabled, it offers nothing, and during
// a run it is as deaf as the mouse.
template <class Pressable> class AccessiblePressable : public QAccessibleWidget {
public:
    explicit AccessiblePressable(Pressable *pressable)
        : QAccessibleWidget(pressable, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                                     : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (!widget()->isEnabled() || InputBlocker::isBlocked(widget()))
            return;
        if (name == pressAction())
            pressAsTheMouse(static_cast<Pressable *>(widget()));
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Espace")} : QStringList();
    }
};

class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcement *>(widget())->sentence() : QString();
    }
};

// The bar less its blank gap.
class AccessibleMenuBar : public QAccessibleWidget {
public:
    explicit AccessibleMenuBar(QMenuBar *bar)
        : QAccessibleWidget(bar, QAccessible::MenuBar)
    {
    }

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> shown = items();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(items().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }

private:
    QList<QAction *> items() const
    {
        QList<QAction *> shown;
        for (QAction *a : widget()->actions())
            if (!isBlank(a) && a->isVisible())
                shown << a;
        return shown;
    }
};

// The menu or menu bar that shows an action.
QWidget *menuOf(const QAction *action)
{
    for (QObject *o : action->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
            return static_cast<QWidget *>(o);
    return nullptr;
}

// One item of a menu or of the menu bar, its shortcut named as the menu shows it.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibleMenuItem(QAction *action)
        : m_action(action)
    {
    }

    bool isValid() const override { return m_action && menuOf(m_action); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QWidget *menu = menuOf(m_action);
        return menu && menu->window() ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menuOf(m_action));
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                              : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString caption = m_action->text();
            // "&Quitter" reads "Quitter"; "&&" would stay one ampersand.
            return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                .remove(u'&')
                .replace(u'\x01', u'&');
        }
        case QAccessible::Accelerator: return shortcutName();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        QWidget *menu = menuOf(m_action);
        QRect r;
        if (auto *m = qobject_cast<QMenu *>(menu))
            r = m->actionGeometry(m_action);
        else if (auto *bar = qobject_cast<QMenuBar *>(menu))
            r = bar->actionGeometry(m_action);
        return menu ? QRect(menu->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget *menu = menuOf(m_action);
        s.disabled = !m_action->isEnabled();
        s.invisible = !menu || !menu->isVisible() || !m_action->isVisible();
        s.focusable = true;
        s.hasPopup = m_action->menu() != nullptr;
        if (auto *m = qobject_cast<QMenu *>(menu))
            s.focused = s.selected = m->activeAction() == m_action;
        else if (auto *bar = qobject_cast<QMenuBar *>(menu))
            s.focused = s.selected = bar->activeAction() == m_action;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action->isEnabled() || m_action->isSeparator())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        QWidget *menu = menuOf(m_action);
        if (!m_action->isEnabled() || InputBlocker::isBlocked(menu))
            return;
        if (name == showMenuAction()) {
            if (auto *bar = qobject_cast<QMenuBar *>(menu))
                bar->setActiveAction(m_action);
            else if (auto *m = qobject_cast<QMenu *>(menu))
                m->setActiveAction(m_action);
        } else if (name == pressAction()) {
            if (auto *m = qobject_cast<QMenu *>(menu))
                m->close();
            m_action->trigger();
        }
    }
    // In the form screen readers take apart, "mnemonic;path;shortcut", the
    // shortcut alone given.
    QStringList keyBindingsForAction(const QString &) const override
    {
        const QString name = shortcutName();
        return name.isEmpty() ? QStringList() : QStringList{QStringLiteral(";;") + name};
    }

private:
    // As on screen: "Suppr", "Maj+F1".
    QString shortcutName() const { return m_action->shortcut().toString(QKeySequence::NativeText); }

    QPointer<QAction> m_action;
};

// The simulation window or the About box held inside the backdrop: no longer
// a window, but still named as one, and the box still a dialog, so that a
// screen reader says where it is as it does on a bare X server.
class AccessibleInsideWindow : public AccessibleContainer {
public:
    AccessibleInsideWindow(QWidget *widget, QAccessible::Role role)
        : AccessibleContainer(widget, role)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->windowTitle() : AccessibleContainer::text(t);
    }
};

// The backdrop that holds them is then the window a screen reader follows:
// the focus it hears must lie in the active window, and the windows it holds
// are not windows. Only the one shown is in the tree.
class AccessibleHoldingWindow : public AccessibleContainer {
public:
    explicit AccessibleHoldingWindow(QWidget *widget)
        : AccessibleContainer(widget, QAccessible::Window, true)
    {
    }
};

bool holdsWindows(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    const QObjectList &children = widget->children();
    return std::any_of(children.begin(), children.end(), isSimulationWindow);
}

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        if (isModuleWindow(widget) && !widget->isWindow())
            return new AccessibleInsideWindow(
                widget, isSimulationWindow(widget) ? QAccessible::Grouping : QAccessible::Dialog);
        if (holdsWindows(widget))
            return new AccessibleHoldingWindow(widget);
    }
    if (auto *action = qobject_cast<QAction *>(object))
        return menuOf(action) ? new AccessibleMenuItem(action) : nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(object))
        return new AccessibleMenuBar(bar);
    if (auto *hotspot = qobject_cast<Hotspot *>(object))
        return new AccessiblePressable<Hotspot>(hotspot);
    // The simulation window's own buttons, whether it is a window or held
    // inside the backdrop; others keep Qt's interface.
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        for (QWidget *parent = button->parentWidget(); parent; parent = parent->parentWidget())
            if (isSimulationWindow(parent))
                return new AccessiblePressable<QAbstractButton>(button);
    }
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    if (auto *picture = qobject_cast<PictureView *>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto *panel = qobject_cast<BevelPanel *>(object))
        return new AccessibleContainer(panel, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void leaveOutOfAccessibility(QWidget *widget) { widget->setProperty(kLeftOut, true); }

} // namespace ui
