/*
 * Maps each editor command to two things: its effect on the document, meaning whether it marks the
 * document modified and which undo kind it records in the current cell, and the translated name
 * its undo step shows. Both functions switch over the same enum independently, so a new command
 * needs a case in each, or it falls through to the defaults at their ends.
 */
#include "EditPolicy.h"

#include <QCoreApplication>

namespace quill {

EditEffect editEffect(EditCommand command)
{
    switch (command) {
    case EditCommand::Place:
    case EditCommand::TextCreate:
    // Paste returns the creation kind rather than modification, so it follows the creation
    // setting, like placing a new object.
    case EditCommand::Paste:
        return {true, EditKind::Create};
    case EditCommand::Move:
    case EditCommand::Nudge:
    // A drag copy adds objects yet returns the move kind, so it is recorded under the move
    // setting.
    case EditCommand::DragCopy:
    case EditCommand::Align:
        return {true, EditKind::Move};
    case EditCommand::TextEdit:
        return {true, EditKind::TextEdit};
    case EditCommand::Delete:
    case EditCommand::Cut:
    case EditCommand::Order:
    case EditCommand::Rotate:
    case EditCommand::Mirror:
    case EditCommand::Format:
    case EditCommand::LineWidth:
    case EditCommand::LineStyle:
    case EditCommand::ShapeKind:
    case EditCommand::DialogOk:
    case EditCommand::PictureSize:
        return {true, EditKind::Modify};
    case EditCommand::MasterApply:
    case EditCommand::Orientation:
    case EditCommand::PageAdd:
    case EditCommand::PageDelete:
    case EditCommand::Grid:
    case EditCommand::DataListSend:
        // DataListSend writes fields into the current cell, yet like the page and sheet commands
        // it returns no kind, so it is always recorded as a document step.
        return {true, std::nullopt};
    }
    // A value outside the enumerators gets the defaulted EditEffect, {true, nullopt}: it marks the
    // document modified and records a document step, the same as the case above.
    return {};
}

QString stepName(EditCommand command)
{
    switch (command) {
    case EditCommand::Place:
        // The context "EditPolicy" must match the translation files for these source texts to be
        // replaced.
        return QCoreApplication::translate("EditPolicy", "개체 만들기");
    case EditCommand::TextCreate:
        return QCoreApplication::translate("EditPolicy", "글상자 만들기");
    case EditCommand::TextEdit:
        return QCoreApplication::translate("EditPolicy", "글자 입력");
    case EditCommand::Move:
    // Move and Nudge share one name, so the Edit menu shows both as the same step.
    case EditCommand::Nudge:
        return QCoreApplication::translate("EditPolicy", "이동");
    case EditCommand::Delete:
        return QCoreApplication::translate("EditPolicy", "삭제");
    case EditCommand::Cut:
        return QCoreApplication::translate("EditPolicy", "잘라내기");
    case EditCommand::Paste:
        return QCoreApplication::translate("EditPolicy", "붙여넣기");
    case EditCommand::DragCopy:
        return QCoreApplication::translate("EditPolicy", "끌어서 복사");
    case EditCommand::Align:
        return QCoreApplication::translate("EditPolicy", "정렬");
    case EditCommand::Order:
        return QCoreApplication::translate("EditPolicy", "순서 바꾸기");
    case EditCommand::Rotate:
        return QCoreApplication::translate("EditPolicy", "회전");
    case EditCommand::Mirror:
        return QCoreApplication::translate("EditPolicy", "대칭");
    case EditCommand::Format:
        return QCoreApplication::translate("EditPolicy", "서식");
    case EditCommand::LineWidth:
        return QCoreApplication::translate("EditPolicy", "선 두께");
    case EditCommand::LineStyle:
        return QCoreApplication::translate("EditPolicy", "선 모양");
    case EditCommand::ShapeKind:
        return QCoreApplication::translate("EditPolicy", "도형 모양");
    case EditCommand::DialogOk:
        return QCoreApplication::translate("EditPolicy", "속성 변경");
    case EditCommand::PictureSize:
        return QCoreApplication::translate("EditPolicy", "원본 크기로");
    case EditCommand::MasterApply:
        return QCoreApplication::translate("EditPolicy", "전체적용");
    case EditCommand::Orientation:
        return QCoreApplication::translate("EditPolicy", "용지 방향");
    case EditCommand::PageAdd:
        return QCoreApplication::translate("EditPolicy", "페이지 추가");
    case EditCommand::PageDelete:
        return QCoreApplication::translate("EditPolicy", "페이지 삭제");
    case EditCommand::Grid:
        return QCoreApplication::translate("EditPolicy", "격자 보기");
    case EditCommand::DataListSend:
        return QCoreApplication::translate("EditPolicy", "자료보내기");
    }
    // A value outside the enumerators gives an empty name.
    return {};
}

} // namespace quill
