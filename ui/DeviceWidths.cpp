#include "ui/DeviceWidths.h"

#include <QtEndian>

namespace ui {

// The table: version (16 bits, 0), the number of records (16 bits) and each
// record's size (32 bits); then the records, each the pixel size (8 bits),
// the largest width (8 bits) and one width a glyph, padded to 4 bytes.
DeviceWidths::DeviceWidths(const QByteArray& hdmx, int pixelSize) {
    if (hdmx.size() < 8 || pixelSize <= 0 || pixelSize > 255)
        return;
    const auto* data = reinterpret_cast<const uchar*>(hdmx.constData());
    if (qFromBigEndian<quint16>(data) != 0)
        return;
    const qsizetype records = qFromBigEndian<quint16>(data + 2);
    const qsizetype recordSize = qFromBigEndian<quint32>(data + 4);
    if (recordSize < 3 || recordSize > hdmx.size())
        return;
    for (qsizetype i = 0; i < records; ++i) {
        const qsizetype at = 8 + i * recordSize;
        if (at + recordSize > hdmx.size())
            return;
        if (data[at] == pixelSize) {
            widths_ = hdmx.mid(at + 2, recordSize - 2);
            return;
        }
    }
}

std::optional<int> DeviceWidths::width(quint32 glyph) const {
    if (glyph >= static_cast<quint32>(widths_.size()))
        return std::nullopt;
    return static_cast<uchar>(widths_.at(glyph));
}

} // namespace ui
