// The action set: the actions from the command table, enabled states, tool group, install.
#include "EditorActions.h"

#include "MenuBuilder.h"
#include "ToolBarBuilder.h"
#include "common/ActionCaptions.h"
#include "CaptionFile.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace quill {

namespace {

// The caption file's section where a command's hintKey is looked up; the hint found there becomes
// both tool tip and status tip.
const QString HintSection = QStringLiteral("ButtonHint");

// Our own icon for every figure of the shape object, in the order of its kinds.
const char *const shapeIconNames[]
    = {"shape-line", "shape-dline", "shape-vline", "shape-square", "shape-roundrect",
        "shape-roundsquare", "shape-rectangle", "shape-ellipse", "shape-circle", "shape-triangle",
        "shape-trianglelean", "shape-rectlean", "shape-rectleanmid", "shape-rectleancenter",
        "shape-five", "shape-six", "shape-octopus", "shape-cross", "shape-love"};

// An icon name that is absent gives an empty icon. A themed command prefers the desktop theme's
// icon of that name and falls back to the bundled one. Other commands use the bundled icon only.
QIcon commandIcon(const CommandSpec &spec)
{
    if (!spec.icon)
        return {};
    const QString name = QString::fromLatin1(spec.icon);
    const QIcon own(ownIconPath(name));
    return spec.themed ? QIcon::fromTheme(name, own) : own;
}

// The tool tip names the shortcut too, as toolkits usually do.
QString toolTipOf(const QString &hint, const QKeySequence &shortcut)
{
    // With no shortcut the hint stands alone. Otherwise the shortcut follows in parentheses, in
    // the platform's native notation, e.g. "Copy (Ctrl+C)".
    if (shortcut.isEmpty())
        return hint;
    return hint + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) + u')';
}

} // namespace

EditorActions::EditorActions(const CaptionFile &captions, QObject *parent) : QObject(parent)
{
    // Every command starts as wanted, while mImplemented starts all false. An action therefore
    // stays disabled until setImplemented() marks it, and is then enabled unless
    // setCommandEnabled() asked otherwise.
    mWanted.fill(true);
    // The colours the buttons' own icons show until the editor sets others.
    mButtonColours = {qRgb(0xd9, 0x44, 0x3a), qRgb(0xf2, 0xb6, 0x32), qRgb(0xd9, 0x44, 0x3a)};
    // Slot 0 stays null; group() answers CommandGroup::None without reading the array.
    for (std::size_t g = 1; g < mGroups.size(); ++g) {
        mGroups[g] = new QActionGroup(this);
        mGroups[g]->setExclusive(true);
    }
    createActions(captions);
    readControlTexts(captions);
}

EditorActions::~EditorActions() = default;

QIcon EditorActions::shapeIcon(int shapeKind)
{
    // Kinds outside the 19 names of shapeIconNames (valid 0..18) give an empty icon rather than
    // reading past the array.
    if (shapeKind < 0 || shapeKind >= int(std::size(shapeIconNames)))
        return {};
    return QIcon(ownIconPath(QString::fromLatin1(shapeIconNames[shapeKind])));
}

void EditorActions::createActions(const CaptionFile &captions)
{
    // The caption comes from the table unless the caption file's section overrides it. The hint's
    // fallback is the command's own hint or, failing that, the caption with its '&' markers
    // removed ("&Copy" gives "Copy"), and a hintKey in [ButtonHint] overrides that.
    for (const CommandSpec &spec : commandTable()) {
        const int i = int(spec.id);
        QString caption = commandCaption(spec);
        if (spec.captionSection)
            caption = captionOrDefault(captions, QString::fromLatin1(spec.captionSection),
                QString::fromLatin1(spec.captionKey), caption);
        const QString fallbackHint = spec.hint ? commandHint(spec) : QString(caption).remove(u'&');
        mHints[i] = spec.hintKey ? captionOrDefault(
                        captions, HintSection, QString::fromLatin1(spec.hintKey), fallbackHint)
                                 : fallbackHint;

        // The action is stored at its command's index, so action() and commandOf() map both ways.
        // It starts disabled until applyEnabled() decides.
        auto *action = new QAction(commandIcon(spec), caption, this);
        action->setObjectName(QString::fromLatin1(spec.name));
        if (spec.shortcut)
            action->setShortcut(QKeySequence::fromString(
                QString::fromLatin1(spec.shortcut), QKeySequence::PortableText));
        action->setToolTip(toolTipOf(mHints[i], action->shortcut()));
        action->setStatusTip(mHints[i]);
        action->setCheckable(spec.checkable);
        action->setChecked(spec.checked);
        action->setData(spec.data);
        if (spec.group != CommandGroup::None)
            group(spec.group)->addAction(action);
        action->setEnabled(false);
        mActions[i] = action;
    }
    // Only the tool group is forwarded as toolChosen. QActionGroup::triggered fires on user
    // activation, not on setChecked(), so resetTool() does not re-enter chooseTool().
    connect(group(CommandGroup::Tool), &QActionGroup::triggered, this, [this](QAction *a) {
        if (const auto id = commandOf(a))
            emit toolChosen(*id);
    });
}

QAction *EditorActions::action(EditorCommand id) const
{
    return mActions.at(int(id));
}

std::optional<EditorCommand> EditorActions::commandOf(const QAction *action) const
{
    // A linear search over all actions; a null or foreign action gives nullopt.
    for (int i = 0; i < EditorCommandCount; ++i) {
        if (mActions[i] == action)
            return EditorCommand(i);
    }
    return std::nullopt;
}

QActionGroup *EditorActions::group(CommandGroup g) const
{
    if (g == CommandGroup::None)
        return nullptr;
    return mGroups.at(int(g));
}

QString EditorActions::hint(EditorCommand id) const
{
    return mHints.at(int(id));
}

void EditorActions::install(QMainWindow *window)
{
    // The order matters: the controls and line menus must exist before the menus and tool bars use
    // them, and the toggles need the tool bars' pointers set just before.
    Q_ASSERT(!mTopToolBar); // once per window
    createControls();
    createLineMenus(window);
    buildMenus(window->menuBar());
    const EditorToolBars bars = buildEditorToolBars(window, *this);
    mTopToolBar = bars.top;
    mFormatToolBar = bars.format;
    mLeftToolBar = bars.left;
    connectToolBarToggles();
    createContextMenus(window);
}

void EditorActions::buildMenus(QMenuBar *bar)
{
    // Called on its own, buildMenus makes the line menus with the menu bar as parent. Through
    // install() they already exist and are not made twice.
    if (!mLineWidthMenu)
        createLineMenus(bar);
    mFileMenu = buildEditorMenuBar(bar, *this);
}

void EditorActions::createLineMenus(QWidget *parent)
{
    // Gives the owner action a drop-down menu of the listed actions, titled with its caption and
    // named for accessibility by its hint.
    auto makeMenu
        = [&](EditorCommand owner, const char *name, std::initializer_list<EditorCommand> items) {
              auto *menu = new QMenu(action(owner)->text(), parent);
              menu->setObjectName(QString::fromLatin1(name));
              menu->setAccessibleName(hint(owner));
              for (EditorCommand item : items)
                  menu->addAction(action(item));
              action(owner)->setMenu(menu);
              return menu;
          };
    using C = EditorCommand;
    mLineWidthMenu = makeMenu(C::LineWidth, "LineMenu",
        {C::LineWidthNone, C::LineWidth1, C::LineWidth2, C::LineWidth3, C::LineWidth4,
            C::LineWidthCustom});
    mLineStyleMenu = makeMenu(
        C::LineStyle, "LineStyleMenu", {C::LineStyleSolid, C::LineStyleDot, C::LineStyleDash});
    makeMenu(C::ShrinkMinSize, "ShrinkMinSizeMenu",
        {C::ShrinkMin4, C::ShrinkMin5, C::ShrinkMin6, C::ShrinkMin7, C::ShrinkMin8, C::ShrinkMin9});
    // The fields of the bound list go above these when the menu opens (PlaceholderCommands).
    makeMenu(C::InsertField, "InsertFieldMenu", {C::InsertSerial, C::InsertSerialPadded, C::InsertDate})
        ->setToolTipsVisible(true);
}

void EditorActions::connectToolBarToggles()
{
    const std::pair<EditorCommand, QToolBar *> toggles[]
        = {{EditorCommand::ShowTopToolBar, mTopToolBar},
            {EditorCommand::ShowFormatToolBar, mFormatToolBar},
            {EditorCommand::ShowLeftToolBar, mLeftToolBar}};
    // Each View item and its tool bar follow each other both ways. QAction::setChecked emits
    // toggled only on a change, so the pair does not loop.
    for (const auto &[id, bar] : toggles) {
        QAction *toggle = action(id);
        connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
        // Closing a tool bar some other way (its own context menu) clears the check mark.
        connect(bar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
        setImplemented(id);
    }
}

void EditorActions::setImplemented(EditorCommand id, bool implemented)
{
    mImplemented[int(id)] = implemented;
    applyEnabled(id);
}

void EditorActions::setUnavailable(EditorCommand id, const QString &why)
{
    setImplemented(id, false);
    QAction *a = action(id);
    // The tool tip keeps the usual hint and shortcut, with the reason on a second line, e.g. "Scan
    // (Ctrl+K)\nno scanner".
    a->setToolTip(QStringLiteral("%1\n%2").arg(toolTipOf(mHints[int(id)], a->shortcut()), why));
    a->setStatusTip(why);
}

bool EditorActions::isImplemented(EditorCommand id) const
{
    return mImplemented.at(int(id));
}

void EditorActions::setCommandEnabled(EditorCommand id, bool enabled)
{
    mWanted[int(id)] = enabled;
    applyEnabled(id);
}

void EditorActions::applyEnabled(EditorCommand id)
{
    const int i = int(id);
    // Enabled only when both flags hold. Implemented but not wanted stays disabled, and wanted but
    // not implemented stays disabled too.
    mActions[i]->setEnabled(mImplemented[i] && mWanted[i]);
}

EditorCommand EditorActions::currentTool() const
{
    // When the tool group has no checked action, or one outside the table, the answer falls back
    // to ToolSelect.
    const auto id = commandOf(group(CommandGroup::Tool)->checkedAction());
    return id.value_or(EditorCommand::ToolSelect);
}

void EditorActions::resetTool()
{
    // In the exclusive tool group, checking ToolSelect unchecks the armed tool. Because
    // setChecked() emits no triggered, toolChosen is not sent again.
    action(EditorCommand::ToolSelect)->setChecked(true);
}

} // namespace quill
