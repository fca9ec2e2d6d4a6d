#include "EditPolicy.h"

namespace quill {

EditEffect editEffect(EditCommand command)
{
    switch (command) {
    case EditCommand::Place:
    case EditCommand::TextCreate:
    case EditCommand::Paste:
        return {true, EditKind::Create};
    case EditCommand::Move:
    case EditCommand::Nudge:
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
        return {true, std::nullopt};
    }
    return {};
}

QString stepName(EditCommand command)
{
    switch (command) {
    case EditCommand::Place:
        return QStringLiteral("개체 만들기");
    case EditCommand::TextCreate:
        return QStringLiteral("글상자 만들기");
    case EditCommand::TextEdit:
        return QStringLiteral("글자 입력");
    case EditCommand::Move:
    case EditCommand::Nudge:
        return QStringLiteral("이동");
    case EditCommand::Delete:
        return QStringLiteral("삭제");
    case EditCommand::Cut:
        return QStringLiteral("잘라내기");
    case EditCommand::Paste:
        return QStringLiteral("붙여넣기");
    case EditCommand::DragCopy:
        return QStringLiteral("끌어서 복사");
    case EditCommand::Align:
        return QStringLiteral("정렬");
    case EditCommand::Order:
        return QStringLiteral("순서 바꾸기");
    case EditCommand::Rotate:
        return QStringLiteral("회전");
    case EditCommand::Mirror:
        return QStringLiteral("대칭");
    case EditCommand::Format:
        return QStringLiteral("서식");
    case EditCommand::LineWidth:
        return QStringLiteral("선 두께");
    case EditCommand::LineStyle:
        return QStringLiteral("선 모양");
    case EditCommand::ShapeKind:
        return QStringLiteral("도형 모양");
    case EditCommand::DialogOk:
        return QStringLiteral("속성 변경");
    case EditCommand::PictureSize:
        return QStringLiteral("원본 크기로");
    case EditCommand::MasterApply:
        return QStringLiteral("전체적용");
    case EditCommand::Orientation:
        return QStringLiteral("용지 방향");
    case EditCommand::PageAdd:
        return QStringLiteral("페이지 추가");
    case EditCommand::PageDelete:
        return QStringLiteral("페이지 삭제");
    case EditCommand::Grid:
        return QStringLiteral("격자 보기");
    case EditCommand::DataListSend:
        return QStringLiteral("자료보내기");
    }
    return {};
}

} // namespace quill
