// Pages rendered as images and compared with reference pictures that were checked by eye.
// ORVANE_UPDATE_REFERENCES=1 writes new references instead.
#pragma once

#include "platform/qt/PdfPages.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace reference {

constexpr Size kA4{2100, 2970};
constexpr int kDpi = 100;

// Pixels whose colour differs clearly; anti-aliasing noise along edges stays below the limit.
inline double DifferingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            differing += d > 64;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

// name: the picture's path under tests/data without ".png".
inline void CompareWithReference(const std::string& name, const std::function<void(Surface&)>& draw) {
    const QImage page = RenderPage(kA4, kDpi, draw);
    const QString reference = QString(ORVANE_TEST_DATA "/%1.png").arg(QString::fromStdString(name));
    if (std::getenv("ORVANE_UPDATE_REFERENCES")) {
        ASSERT_TRUE(page.save(reference, "PNG"));
        return;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << reference.toStdString();
    const double share = DifferingShare(page, expected);
    if (share > 0.002) {
        const QString actual = QString(ORVANE_BINARY_DIR "/%1-actual.png").arg(QString::fromStdString(name).replace('/', '-'));
        page.save(actual, "PNG");
        FAIL() << name << ": " << share * 100 << " % of the pixels differ; see " << actual.toStdString();
    }
}

} // namespace reference
