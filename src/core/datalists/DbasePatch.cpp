// Writing the user's changes back into a Dbase list in place.
#include "ListPatchers.h"

namespace quill {

WriteBackVerdict dbaseWriteBackVerdict(const QString &path, const DataTable &)
{
    Q_UNUSED(path);
    return {QStringLiteral("이 형식의 목록은 아직 제자리에 다시 쓸 수 없습니다."),
            QStringLiteral("read only: lists of this format are not written back yet")};
}

Status patchDbaseFile(const QString &path, const DataTable &, const ListChanges &)
{
    return writeBackRefusal(path, QStringLiteral("lists of this format are not written back yet"),
                            QStringLiteral("이 형식의 목록은 아직 제자리에 다시 쓸 수 없습니다."));
}

} // namespace quill
