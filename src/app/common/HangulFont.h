// A font for widgets that mix Hangul with digits and Latin letters.
#pragma once

#include <QFont>

namespace quill {

// font with an installed family that has Hangul (font itself when its family has). With a
// Latin-only family, a text such as "21칸(3*7)" is drawn whole by the fallback font for Hangul,
// its digits smaller than those of a Latin-only text beside it; one family draws both alike.
QFont withHangulFamily(QFont font);

} // namespace quill
