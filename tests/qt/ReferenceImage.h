// Pages rendered as images and compared with reference pictures that were checked by eye.
// ORVANE_UPDATE_REFERENCES=1 writes new references instead.
#pragma once

#include "graphics/qt/PdfPages.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace reference {

constexpr Size kA4{2100, 2970};
constexpr int kDpi = 100;

// A part of the page that must match more closely than the page as a whole: a picture, where
// no font is involved and a few changed pixels already mean a changed drawing.
struct Picture {
    std::string name;
    Rect box; // 0.1 mm, page co-ordinates (y up, the page below y = 0)
};

// How closely a page must match.
struct Match {
    std::vector<Picture> pictures;
    int maxPictureDiff = 6; // clearly differing pixels allowed inside one picture
    bool greyFile = false;  // keep the reference as a small 16-level grey picture
};

// Whether two pixels differ clearly; anti-aliasing noise along edges stays below the limit.
inline bool Differs(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))}) > 64;
}

// The clearly differing pixels of two RGB32 images within a rectangle of pixels.
inline long DifferingPixels(const QImage& x, const QImage& y, int left, int top, int right, int bottom) {
    long differing = 0;
    for (int row = std::max(0, top); row < std::min(bottom, x.height()); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = std::max(0, left); col < std::min(right, x.width()); ++col)
            differing += Differs(p[col], q[col]);
    }
    return differing;
}

inline double DifferingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    return static_cast<double>(DifferingPixels(x, y, 0, 0, x.width(), x.height())) /
           (static_cast<double>(x.width()) * x.height());
}

// 16 levels of grey keep a page of line drawings small and far finer than the comparison.
inline QImage Grey16(const QImage& page) {
    QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    QImage out(grey.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int level = 0; level < 16; ++level)
        table.push_back(qRgb(level * 17, level * 17, level * 17));
    out.setColorTable(table);
    for (int row = 0; row < grey.height(); ++row) {
        const uchar* g = grey.constScanLine(row);
        uchar* o = out.scanLine(row);
        for (int col = 0; col < grey.width(); ++col)
            o[col] = static_cast<uchar>((g[col] + 8) / 17);
    }
    return out;
}

// name: the picture's path under tests/data without ".png".
inline void CompareWithReference(const std::string& name, const std::function<void(Surface&)>& draw,
                                 const Match& match = {}) {
    const QImage page = RenderPage(kA4, kDpi, draw);
    const QString reference = QString(ORVANE_TEST_DATA "/%1.png").arg(QString::fromStdString(name));
    if (std::getenv("ORVANE_UPDATE_REFERENCES")) {
        ASSERT_TRUE((match.greyFile ? Grey16(page) : page).save(reference, "PNG"));
        return;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << reference.toStdString();
    const QString actual =
        QString(ORVANE_BINARY_DIR "/%1-actual.png").arg(QString::fromStdString(name).replace('/', '-'));
    const double share = DifferingShare(page, expected);
    if (share > 0.002) {
        page.save(actual, "PNG");
        FAIL() << name << ": " << share * 100 << " % of the pixels differ; see " << actual.toStdString();
    }
    const QImage x = page.convertToFormat(QImage::Format_RGB32),
                 y = expected.convertToFormat(QImage::Format_RGB32);
    const auto px = [](std::int32_t tenths) {
        return static_cast<int>(std::lround(std::abs(tenths) * kDpi / 254.0));
    };
    bool saved = false;
    for (const Picture& picture : match.pictures) {
        const long differing = DifferingPixels(x, y, px(picture.box.left) - 1, px(picture.box.top) - 1,
                                               px(picture.box.right) + 1, px(picture.box.bottom) + 1);
        if (differing > match.maxPictureDiff) {
            if (!saved) page.save(actual, "PNG");
            saved = true;
            ADD_FAILURE() << name << ": the picture of " << picture.name << " changed (" << differing
                          << " pixels); see " << actual.toStdString();
        }
    }
}

} // namespace reference
