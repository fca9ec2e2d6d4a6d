// The command table: one row per command of the editor, in EditorCommand order.
#include "EditorActionsTable.h"

#include "common/ActionCaptions.h"
#include "document/ObjectKinds.h"

#include <QCoreApplication>
#include <Qt>

namespace quill {

namespace {

using C = EditorCommand;
using G = CommandGroup;

// A plain command: caption, optional [ButtonHint] key, icon and shortcut.
constexpr CommandSpec cmd(C id, const char *name, const char *caption, const char *hintKey,
    const char *icon, const char *shortcut = nullptr)
{
    // Every flag starts false, the group is G::None and data is 0; the helpers below change single
    // fields by name on a copy, so they can be stacked, as in withData(checkable(cmd(...))).
    // Fields not listed here keep their default initialisers.
    return {id, name, caption, hintKey, nullptr, shortcut, icon, false, false, false, G::None, 0};
}
// The same with a freedesktop theme icon (our own icon of that name is the fallback).
constexpr CommandSpec themed(C id, const char *name, const char *caption, const char *hintKey,
    const char *icon, const char *shortcut = nullptr)
{
    // Builds the plain row first and then only flips the themed flag, so a themed row differs from
    // cmd() in nothing else.
    CommandSpec s = cmd(id, name, caption, hintKey, icon, shortcut);
    s.themed = true;
    return s;
}
// checked is the starting state of the action. group is the only link between rows of one set
// (Tool, RulerUnit, TextAlign, Orientation, LineWidth, LineStyle, ShrinkMinSize). In this table
// every set has one row that starts checked except TextAlign, whose three rows all start
// unchecked.
constexpr CommandSpec checkable(CommandSpec s, bool checked = false, G group = G::None)
{
    s.checkable = true;
    s.checked = checked;
    s.group = group;
    return s;
}
// What data means depends on the row: an object type code for tools, a percent for zoom rows, a
// stored alignment value, a pen width in pixels, a Qt pen style or a point size. shape defaults to
// -1, so only rows that pass a shape kind carry one.
constexpr CommandSpec withData(CommandSpec s, int data, int shape = -1)
{
    s.data = data;
    s.shape = shape;
    return s;
}
// A row with its own hint text makes commandHint use that text instead of falling back to the
// caption.
constexpr CommandSpec withHint(CommandSpec s, const char *hint)
{
    s.hint = hint;
    return s;
}
// A tool of the left tool bar: object type code and, for shapes, the shape kind.
constexpr CommandSpec tool(C id, const char *name, const char *caption, const char *hintKey,
    const char *icon, int typeCode, int shape = -1)
{
    // Every tool is a checkable row of G::Tool that starts unchecked, with the type code as data
    // and the shape kind, or -1, as shape.
    return withData(
        checkable(cmd(id, name, caption, hintKey, icon), false, G::Tool), typeCode, shape);
}
// A tool that places a kind of object: caption and icon are the kind's (ObjectKinds).
CommandSpec kindTool(C id, const char *name, const char *hintKey, ObjectTypeCode code)
{
    // The caption is left null on purpose: commandCaption sees the null caption and turns data,
    // which here is int(code), back into the kind's caption. The icon comes from the same kind
    // entry.
    const ObjectKind &kind = objectKind(code);
    return tool(id, name, nullptr, hintKey, kind.icon, int(code));
}
// Zoom rows have no hint key and no icon, and their captions are bare numbers not marked for
// translation. commandCaption still passes them through translate, which returns the text
// unchanged when no translation exists. data is the percent, e.g. 140 for Zoom140.
constexpr CommandSpec zoom(C id, const char *name, const char *caption, int percent)
{
    return withData(cmd(id, name, caption, nullptr, nullptr), percent);
}

// All seven line and shape tools share this one type code and are told apart only by their shape
// value: 0, 1, 2, 4, 6, 7 and 8. These are the same figure numbers the shape box gives its entries
// in shapeKeyKinds.
constexpr int ShapeTypeCode = int(ObjectTypeCode::VantorShape);

// Row order must match EditorCommand exactly, because commandSpec uses the enum value as the
// index. Adding, removing or moving a row without the same change to the enum makes every later
// command find the wrong row. In each row the name string is the command's name and the optional
// hint key is its [ButtonHint] key. Shortcut strings use Qt's portable key names, such as
// "Ctrl+Shift+S".
const QList<CommandSpec> table = {
    // File menu
    themed(C::New, "NewBtn", QT_TRANSLATE_NOOP("EditorCommand", "새로 만들기"), "NewBtn",
        "document-new", "Ctrl+N"),
    cmd(C::ChangePaper, "mnChangePaper", QT_TRANSLATE_NOOP("EditorCommand", "라벨용지 바꾸기"),
        nullptr, "change-paper", "Ctrl+R"),
    themed(C::Open, "OpenBtn", QT_TRANSLATE_NOOP("EditorCommand", "불러오기"), "OpenBtn",
        "document-open", "Ctrl+O"),
    themed(C::Save, "SaveBtn", QT_TRANSLATE_NOOP("EditorCommand", "저장하기"), "SaveBtn",
        "document-save", "Ctrl+S"),
    themed(C::SaveAs, "mnSaveAs", QT_TRANSLATE_NOOP("EditorCommand", "다른 이름으로 저장하기"),
        nullptr, "document-save-as", "Ctrl+Shift+S"),
    themed(C::Preview, "PreviewBtn", QT_TRANSLATE_NOOP("EditorCommand", "미리보기"), "PreviewBtn",
        "document-print-preview"),
    themed(C::Print, "PrintBtn", QT_TRANSLATE_NOOP("EditorCommand", "인쇄"), "PrintBtn",
        "document-print", "Ctrl+P"),
    themed(C::Settings, "mnSettings", QT_TRANSLATE_NOOP("EditorCommand", "환경설정"), nullptr,
        "preferences-system"),
    cmd(C::DiscLabel, "RondelBtn", QT_TRANSLATE_NOOP("EditorCommand", "CD 라벨 프로그램 실행"),
        "RondelBtn", "disc-label"),
    themed(C::Exit, "mnExit", QT_TRANSLATE_NOOP("EditorCommand", "끝내기"), nullptr,
        "application-exit", "Ctrl+Q"),

    // Edit menu
    themed(C::Undo, "mnUndo", QT_TRANSLATE_NOOP("EditorCommand", "실행 취소"), nullptr, "edit-undo",
        "Ctrl+Z"),
    themed(C::Redo, "mnRedo", QT_TRANSLATE_NOOP("EditorCommand", "다시 실행"), nullptr, "edit-redo",
        "Ctrl+Shift+Z"),
    themed(C::Cut, "CutBtn", QT_TRANSLATE_NOOP("EditorCommand", "잘라내기"), "CutBtn", "edit-cut",
        "Ctrl+X"),
    themed(C::Copy, "CopyBtn", QT_TRANSLATE_NOOP("EditorCommand", "복사하기"), "CopyBtn",
        "edit-copy", "Ctrl+C"),
    themed(C::Paste, "PasteBtn", QT_TRANSLATE_NOOP("EditorCommand", "붙여넣기"), "PasteBtn",
        "edit-paste", "Ctrl+V"),
    themed(C::SelectAll, "N18", QT_TRANSLATE_NOOP("EditorCommand", "전체선택"), nullptr,
        "edit-select-all", "Ctrl+A"),
    themed(C::Delete, "mnDelete", QT_TRANSLATE_NOOP("EditorCommand", "지우기"), nullptr,
        "edit-delete", "Ctrl+D"),
    themed(C::Properties, "mnProperties", QT_TRANSLATE_NOOP("EditorCommand", "속성"), nullptr,
        "document-properties"),
    themed(C::PictureSize, "N105", QT_TRANSLATE_NOOP("EditorCommand", "원본 크기로"), nullptr,
        "zoom-original"),

    // View menu
    zoom(C::Zoom140, "N1401", "140", 140),
    zoom(C::Zoom180, "N1801", "180", 180),
    zoom(C::Zoom200, "N2001", "200", 200),
    zoom(C::Zoom250, "N2501", "250", 250),
    zoom(C::Zoom300, "N3001", "300", 300),
    zoom(C::Zoom80, "N801", "80", 80),
    zoom(C::Zoom60, "N601", "60", 60),
    withData(themed(C::Zoom100, "N1001", QT_TRANSLATE_NOOP("EditorCommand", "원본크기로(100%)"),
                 nullptr, "zoom-original", "Ctrl+0"),
        100),
    themed(C::ZoomIn, "ZoominBtn", QT_TRANSLATE_NOOP("EditorCommand", "한 단계 확대"), "ZoominBtn",
        "zoom-in", "Ctrl++"),
    themed(C::ZoomOut, "ZoomOutBtn", QT_TRANSLATE_NOOP("EditorCommand", "한 단계 축소"),
        "ZoomOutBtn", "zoom-out", "Ctrl+-"),
    cmd(C::ZoomFit, "mnZoomFit", QT_TRANSLATE_NOOP("EditorCommand", "화면에 맞춤"), nullptr,
        nullptr),
    checkable(cmd(C::ShowTopToolBar, "mnTopTools", QT_TRANSLATE_NOOP("EditorCommand", "상단도구바"),
                  nullptr, nullptr),
        true),
    checkable(cmd(C::ShowFormatToolBar, "mnStyleTools",
                  QT_TRANSLATE_NOOP("EditorCommand", "서식모음"), nullptr, nullptr),
        true),
    checkable(cmd(C::ShowLeftToolBar, "mnLeftTools",
                  QT_TRANSLATE_NOOP("EditorCommand", "왼쪽도구바"), nullptr, nullptr),
        true),
    checkable(
        cmd(C::RulerInch, "mnInch", QT_TRANSLATE_NOOP("EditorCommand", "인치"), nullptr, nullptr),
        false, G::RulerUnit),
    checkable(cmd(C::RulerMillimetre, "mnMilimeter", QT_TRANSLATE_NOOP("EditorCommand", "미리"),
                  nullptr, nullptr),
        true, G::RulerUnit),
    checkable(cmd(
        C::ShowGrid, "mnGrid", QT_TRANSLATE_NOOP("EditorCommand", "격자 보기"), nullptr, "grid")),
    checkable(cmd(C::ShowOverview, "mnPreview", QT_TRANSLATE_NOOP("EditorCommand", "미리보기화면"),
        nullptr, "cell-overview")),
    checkable(cmd(C::ShowPropertyPanel, "mnPropertyPanel",
                  QT_TRANSLATE_NOOP("EditorCommand", "속성 창"), nullptr, nullptr),
        true),

    // Tools: the type code of the object each one places
    withHint(
        withData(checkable(cmd(C::ToolSelect, "SelectBtn",
                               QT_TRANSLATE_NOOP("EditorCommand", "선택"), nullptr, "tool-select"),
                     true, G::Tool),
            0),
        QT_TRANSLATE_NOOP("EditorCommand", "개체 선택")),
    kindTool(C::ToolText, "TextBtn", "TextBtn", ObjectTypeCode::TextEdit),
    kindTool(C::ToolImage, "ImgBtn", "ImgBtn", ObjectTypeCode::DBImage),
    kindTool(C::ToolBarcode, "BarcodeBtn", "BarcodeBtn", ObjectTypeCode::Barcode),
    kindTool(C::ToolBarcode2D, "Barcode2DBtn", "Barcode2DBtn", ObjectTypeCode::Barcode2D),
    kindTool(C::ToolZipBarcode, "ZipBtn", "ZipBtn", ObjectTypeCode::ZipBarcode),
    kindTool(C::ToolGradient, "grdtBtn", "GrdtBtn", ObjectTypeCode::Gradient),
    kindTool(C::ToolWordArt, "WordArtBtn", "WordArtBtn", ObjectTypeCode::WordArt),
    kindTool(C::ToolSerialNumber, "SerialNoBtn", "SerialNoBtn", ObjectTypeCode::SerialNumber),
    withHint(kindTool(C::ToolTable, "ShapeTableBtn", nullptr, ObjectTypeCode::ShapeTable),
        QT_TRANSLATE_NOOP("EditorCommand", "표 만들기")),
    tool(C::ToolLine, "LineBtn", QT_TRANSLATE_NOOP("EditorCommand", "사선"), "LineBtn",
        "shape-line", ShapeTypeCode, 0),
    tool(C::ToolDLine, "DLineBtn", QT_TRANSLATE_NOOP("EditorCommand", "직선"), "DLineBtn",
        "shape-dline", ShapeTypeCode, 1),
    tool(C::ToolVLine, "VLineBtn", QT_TRANSLATE_NOOP("EditorCommand", "세로선"), "VLineBtn",
        "shape-vline", ShapeTypeCode, 2),
    tool(C::ToolRoundRect, "RoundRectBtn", QT_TRANSLATE_NOOP("EditorCommand", "둥근사각형"),
        "RoundRectBtn", "shape-roundrect", ShapeTypeCode, 4),
    tool(C::ToolRect, "RectBtn", QT_TRANSLATE_NOOP("EditorCommand", "사각형"), "RectBtn",
        "shape-rectangle", ShapeTypeCode, 6),
    tool(C::ToolEllipse, "EllipseBtn", QT_TRANSLATE_NOOP("EditorCommand", "타원형"), "EllipseBtn",
        "shape-ellipse", ShapeTypeCode, 7),
    tool(C::ToolCircle, "N38", QT_TRANSLATE_NOOP("EditorCommand", "원형"), nullptr, "shape-circle",
        ShapeTypeCode, 8),

    // Format menu and tool bar; text alignment values are those objects store
    themed(C::FontDialog, "mnFontStyle", QT_TRANSLATE_NOOP("EditorCommand", "글꼴"), nullptr,
        "preferences-desktop-font"),
    checkable(themed(C::Bold, "BoldBtn", QT_TRANSLATE_NOOP("EditorCommand", "굵게"), "BoldBtn",
        "format-text-bold")),
    checkable(themed(C::Italic, "ItalicBtn", QT_TRANSLATE_NOOP("EditorCommand", "기울임꼴"),
        "ItalicBtn", "format-text-italic")),
    checkable(themed(C::Underline, "UnderlineBtn", QT_TRANSLATE_NOOP("EditorCommand", "밑줄"),
        "UnderlineBtn", "format-text-underline")),
    cmd(C::FontColor, "FontColorBtn", QT_TRANSLATE_NOOP("EditorCommand", "글자 색"), "FontColorBtn",
        "font-color"),
    withData(
        checkable(themed(C::AlignTextLeft, "l_alignBtn", QT_TRANSLATE_NOOP("EditorCommand", "왼쪽"),
                      "l_alignBtn", "format-justify-left"),
            false, G::TextAlign),
        0),
    withData(checkable(themed(C::AlignTextCenter, "C_alignBtn",
                           QT_TRANSLATE_NOOP("EditorCommand", "가운데"), "C_alignBtn",
                           "format-justify-center"),
                 false, G::TextAlign),
        2),
    withData(checkable(themed(C::AlignTextRight, "R_alignBtn",
                           QT_TRANSLATE_NOOP("EditorCommand", "오른쪽"), "R_alignBtn",
                           "format-justify-right"),
                 false, G::TextAlign),
        1),
    cmd(C::AlignObjectsLeft, "Obj_LeftAlignBtn",
        QT_TRANSLATE_NOOP("EditorCommand", "왼쪽으로 정렬"), "Obj_LeftAlignBtn",
        "align-objects-left"),
    cmd(C::AlignObjectsRight, "Obj_RightAlignBtn",
        QT_TRANSLATE_NOOP("EditorCommand", "오른쪽으로 정렬"), "Obj_RightAlignBtn",
        "align-objects-right"),
    cmd(C::AlignObjectsTop, "Obj_TopAlignBtn", QT_TRANSLATE_NOOP("EditorCommand", "위쪽으로 정렬"),
        "Obj_TopAlignBtn", "align-objects-top"),
    cmd(C::AlignObjectsBottom, "mnObjBottomAlign",
        QT_TRANSLATE_NOOP("EditorCommand", "아래쪽으로 정렬"), nullptr, "align-objects-bottom"),
    cmd(C::AlignObjectsHCenter, "mnObjLRCenterAlign",
        QT_TRANSLATE_NOOP("EditorCommand", "좌.우 중앙 정렬"), nullptr, "align-objects-hcenter"),
    cmd(C::AlignObjectsVCenter, "mnObjTBCenterAlign",
        QT_TRANSLATE_NOOP("EditorCommand", "위.아래 중앙 정렬"), nullptr, "align-objects-vcenter"),
    themed(C::RotateLeft, "L_RotateBtn", QT_TRANSLATE_NOOP("EditorCommand", "좌로90도"),
        "L_RotateBtn", "object-rotate-left"),
    themed(C::RotateRight, "R_RotateBtn", QT_TRANSLATE_NOOP("EditorCommand", "우로90도"),
        "R_RotateBtn", "object-rotate-right"),
    themed(C::FlipHorizontal, "LR_FlipBtn", QT_TRANSLATE_NOOP("EditorCommand", "좌우바꾸기"),
        "LR_FlipBtn", "object-flip-horizontal"),
    themed(C::FlipVertical, "UD_FlipBtn", QT_TRANSLATE_NOOP("EditorCommand", "상하바꾸기"),
        "UD_FlipBtn", "object-flip-vertical"),
    checkable(cmd(C::Landscape, "GaroBtn", QT_TRANSLATE_NOOP("EditorCommand", "가로"), "GaroBtn",
                  "orient-landscape"),
        true, G::Orientation),
    checkable(cmd(C::Portrait, "SeroBtn", QT_TRANSLATE_NOOP("EditorCommand", "세로"), "SeroBtn",
                  "orient-portrait"),
        false, G::Orientation),
    cmd(C::BringToFront, "bringToFrontBtn", QT_TRANSLATE_NOOP("EditorCommand", "개체맨앞으로"),
        "bringToFrontBtn", "order-front"),
    cmd(C::SendToBack, "sendToBackBtn", QT_TRANSLATE_NOOP("EditorCommand", "개체맨뒤로"),
        "sendToBackBtn", "order-back"),
    cmd(C::BringForward, "toBringBtn", QT_TRANSLATE_NOOP("EditorCommand", "한칸앞으로"),
        "toBringBtn", "order-forward"),
    cmd(C::SendBackward, "toBackBtn", QT_TRANSLATE_NOOP("EditorCommand", "한칸뒤로"), "toBackBtn",
        "order-backward"),

    // Line and fill; the width items carry pen widths in pixels (-1: ask for one), the style
    // items Qt pen styles
    cmd(C::LineColor, "LineColorBtn", QT_TRANSLATE_NOOP("EditorCommand", "선 색"), "LineColorBtn",
        "line-color"),
    cmd(C::FillColor, "FillColorBtn", QT_TRANSLATE_NOOP("EditorCommand", "채우기 색"),
        "FillColorBtn", "fill-color"),
    cmd(C::LineWidth, "LineThickBtn", QT_TRANSLATE_NOOP("EditorCommand", "선 굵기"), "LineThickBtn",
        "line-width"),
    cmd(C::LineStyle, "LineStyleBtn", QT_TRANSLATE_NOOP("EditorCommand", "선 모양"), "LineStyleBtn",
        "line-style"),
    withData(checkable(cmd(C::LineWidthNone, "muLine0",
                           QT_TRANSLATE_NOOP("EditorCommand", "라인 없음"), nullptr, nullptr),
                 false, G::LineWidth),
        0),
    withData(checkable(cmd(C::LineWidth1, "muLine1", QT_TRANSLATE_NOOP("EditorCommand", "1 포인트"),
                           nullptr, nullptr),
                 true, G::LineWidth),
        1),
    withData(checkable(cmd(C::LineWidth2, "muLine2", QT_TRANSLATE_NOOP("EditorCommand", "2 포인트"),
                           nullptr, nullptr),
                 false, G::LineWidth),
        2),
    withData(checkable(cmd(C::LineWidth3, "muLine3", QT_TRANSLATE_NOOP("EditorCommand", "3 포인트"),
                           nullptr, nullptr),
                 false, G::LineWidth),
        3),
    withData(checkable(cmd(C::LineWidth4, "muLine4", QT_TRANSLATE_NOOP("EditorCommand", "4 포인트"),
                           nullptr, nullptr),
                 false, G::LineWidth),
        4),
    withData(checkable(cmd(C::LineWidthCustom, "muUseLine",
                           QT_TRANSLATE_NOOP("EditorCommand", "사용자 정의"), nullptr, nullptr),
                 false, G::LineWidth),
        -1),
    withData(checkable(cmd(C::LineStyleSolid, "muSolidLine",
                           QT_TRANSLATE_NOOP("EditorCommand", "실선"), nullptr, nullptr),
                 false, G::LineStyle),
        Qt::SolidLine),
    withData(checkable(cmd(C::LineStyleDot, "muDotLine", QT_TRANSLATE_NOOP("EditorCommand", "점선"),
                           nullptr, nullptr),
                 false, G::LineStyle),
        Qt::DotLine),
    withData(checkable(cmd(C::LineStyleDash, "muDashLine",
                           QT_TRANSLATE_NOOP("EditorCommand", "쇄선"), nullptr, nullptr),
                 true, G::LineStyle),
        Qt::DashLine),

    // Shrink to fit; the smallest size items carry their size in points
    checkable(cmd(C::ShrinkToFit, "mnShrinkToFit",
        QT_TRANSLATE_NOOP("EditorCommand", "크기에 맞게 줄이기"), nullptr, nullptr)),
    cmd(C::ShrinkMinSize, "mnShrinkMinSize", QT_TRANSLATE_NOOP("EditorCommand", "가장 작은 크기"),
        nullptr, nullptr),
    withData(checkable(cmd(C::ShrinkMin4, "muShrinkMin4",
                           QT_TRANSLATE_NOOP("EditorCommand", "4 포인트"), nullptr, nullptr),
                 false, G::ShrinkMinSize),
        4),
    withData(checkable(cmd(C::ShrinkMin5, "muShrinkMin5",
                           QT_TRANSLATE_NOOP("EditorCommand", "5 포인트"), nullptr, nullptr),
                 false, G::ShrinkMinSize),
        5),
    withData(checkable(cmd(C::ShrinkMin6, "muShrinkMin6",
                           QT_TRANSLATE_NOOP("EditorCommand", "6 포인트"), nullptr, nullptr),
                 true, G::ShrinkMinSize),
        6),
    withData(checkable(cmd(C::ShrinkMin7, "muShrinkMin7",
                           QT_TRANSLATE_NOOP("EditorCommand", "7 포인트"), nullptr, nullptr),
                 false, G::ShrinkMinSize),
        7),
    withData(checkable(cmd(C::ShrinkMin8, "muShrinkMin8",
                           QT_TRANSLATE_NOOP("EditorCommand", "8 포인트"), nullptr, nullptr),
                 false, G::ShrinkMinSize),
        8),
    withData(checkable(cmd(C::ShrinkMin9, "muShrinkMin9",
                           QT_TRANSLATE_NOOP("EditorCommand", "9 포인트"), nullptr, nullptr),
                 false, G::ShrinkMinSize),
        9),
    checkable(cmd(C::WordWrap, "mnWordWrap", QT_TRANSLATE_NOOP("EditorCommand", "자동 줄바꿈"),
        nullptr, nullptr)),

    // Placeholders; the insert entries put their placeholder text where the typing caret is
    withHint(checkable(cmd(C::Placeholders, "mnPlaceholders",
                 QT_TRANSLATE_NOOP("EditorCommand", "자리표시자 사용"), nullptr, nullptr)),
        QT_TRANSLATE_NOOP("EditorCommand",
            "텍스트 상자의 {필드}, {serial}, {date}를 라벨마다 채워서 인쇄합니다.")),
    cmd(C::InsertField, "mnInsertField", QT_TRANSLATE_NOOP("EditorCommand", "필드 넣기"), nullptr,
        nullptr),
    cmd(C::InsertSerial, "PlaceholderInsert_{serial}",
        QT_TRANSLATE_NOOP("EditorCommand", "일련번호"), nullptr, nullptr),
    cmd(C::InsertSerialPadded, "PlaceholderInsert_{serial:6}",
        QT_TRANSLATE_NOOP("EditorCommand", "일련번호 (6자리)"), nullptr, nullptr),
    cmd(C::InsertDate, "PlaceholderInsert_{date}", QT_TRANSLATE_NOOP("EditorCommand", "오늘 날짜"),
        nullptr, nullptr),

    // Data list menu
    cmd(C::DataListManage, "DBManageBtn", QT_TRANSLATE_NOOP("EditorCommand", "데이터목록 관리"),
        "DBManageBtn", "datalist-manage"),
    cmd(C::DataListOpen, "DBOpenBtn", QT_TRANSLATE_NOOP("EditorCommand", "데이터목록 열기"),
        "DBOpenBtn", "datalist-open"),
    cmd(C::DataListMake, "DBMakeBtn", QT_TRANSLATE_NOOP("EditorCommand", "데이터목록 만들기"),
        "DBMakeBtn", "datalist-make"),

    // Help menu; the product information item is titled by the caption file
    themed(C::Help, "HelpBtn", QT_TRANSLATE_NOOP("EditorCommand", "도움말"), "HelpBtn",
        "help-contents", "F1"),
    themed(C::OnlineSupport, "mnOnlineSupport",
        QT_TRANSLATE_NOOP("EditorCommand", "온라인 고객지원"), nullptr, "help-faq"),
    themed(C::InternetService, "mnInternetService",
        QT_TRANSLATE_NOOP("EditorCommand", "인터넷 서비스"), nullptr, "internet-web-browser"),
    themed(C::Homepage, "HomepageBtn", QT_TRANSLATE_NOOP("EditorCommand", "홈페이지"),
        "HomepageBtn", "go-home"),
    themed(C::CheckUpdate, "mnCheckUpdate", QT_TRANSLATE_NOOP("EditorCommand", "업데이트 확인"),
        nullptr, "system-software-update"),
    themed(C::Contact, "mnContact", QT_TRANSLATE_NOOP("EditorCommand", "문의처"), nullptr,
        "contact-new"),
    [] {
        // The About row is built in a lambda because no helper sets captionSection or captionKey.
        // It starts as a normal themed row and then gets the two fields set.
        CommandSpec s = themed(C::About, "mnAbout",
            QT_TRANSLATE_NOOP("EditorCommand", "QuillLabel 정보"), nullptr, "help-about");
        // Only this row sets captionSection and captionKey. They point at the Caption key of the
        // About section of the caption file, and every other row leaves them at their defaults.
        s.captionSection = "About";
        s.captionKey = "Caption";
        return s;
    }(),
};

} // namespace

// The reference stays valid for the whole program, since the table is a namespace-scope object.
const QList<CommandSpec> &commandTable()
{
    return table;
}

// id must be an EditorCommand below the table's size. QList::at checks the index only in debug
// builds.
const CommandSpec &commandSpec(EditorCommand id)
{
    // The table is in EditorCommand order (the tests check it), so the id is the index.
    return table.at(int(id));
}

// The caption is chosen in one of three ways. A row with a caption gets its translation. A row
// without a caption gets its object kind's caption when data is a known type code; for example,
// ToolText carries int(ObjectTypeCode::TextEdit) and so shows the TextEdit kind's caption. Any
// other row without a caption gets an empty string.
QString commandCaption(const CommandSpec &spec)
{
    if (!spec.caption) {
        // objectTypeCodeFromValue gives an empty result for a number that is not a type code, and
        // then no caption is made up.
        if (const auto code = objectTypeCodeFromValue(spec.data))
            return kindCaption(objectKind(*code));
        return {};
    }
    // Translation happens on each call, not when the table is built, so captions follow the
    // language that is loaded at that moment. The context must stay "EditorCommand" to match the
    // QT_TRANSLATE_NOOP marks in the table.
    return QCoreApplication::translate("EditorCommand", spec.caption);
}

// Without hint text of its own, the hint is the caption with every '&' removed, so mnemonic marks
// do not show in tool tips; "&Save" becomes "Save". A row that has neither caption nor hint gets
// an empty hint.
QString commandHint(const CommandSpec &spec)
{
    if (!spec.hint)
        return commandCaption(spec).remove(u'&');
    // Hint texts are marked in the same "EditorCommand" context as captions, so they are looked up
    // with that context too.
    return QCoreApplication::translate("EditorCommand", spec.hint);
}

} // namespace quill
