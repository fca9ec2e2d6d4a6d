// The scans of a JPEG file, counted before it is decoded. A progressive JPEG of a few kilobytes
// can carry thousands of scans, and every scan makes the decoder go over the whole picture
// again (minutes for one small file); Qt's reader has no limit, so such files are refused first.
#pragma once

#include "Result.h"

#include <QByteArray>

namespace quill {

// More scans than a real progressive JPEG uses (encoders write about ten, one per component and
// band of coefficients at the most).
constexpr int MaxJpegScans = 100;

// The start-of-scan markers of a JPEG file, walking its segments and skipping the coded data,
// so that marker bytes inside other segments are not counted. Counting stops after `stopAfter`.
int jpegScanCount(const QByteArray &bytes, int stopAfter = MaxJpegScans + 1);

// An Error for a JPEG file with more than MaxJpegScans scans.
Status checkJpegScans(const QByteArray &bytes);

} // namespace quill
