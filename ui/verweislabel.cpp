/*
 * Shows a caption underlined in the palette's link colour and runs the stored opener on a click,
 * or on Enter, Return or Space. The opener is a left press followed by a release inside the label.
 * While the label has the focus, a focus frame is drawn around the text. Kontrast gives the
 * contrast ratio of two colours.
 */
#include "ui/verweislabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

#include "ui/programm.h"

namespace quarnelo::ui {

namespace {

double Leuchtdichte(const QColor& c) {
    // Linearises a channel value in 0..1: up to 0.03928 it is scaled down, above that it follows
    // the 2.4 power curve.
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

}  // namespace

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    // The added 0.05 keeps the ratio finite for black: white on black gives (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Verweislabel::Verweislabel(Programm& programm, Ort ort, QWidget* parent)
    : Verweislabel([this, &programm, ort] { programm.Oeffnen(AdresseAusBeschriftung(text(), ort)); },
                   parent) {}

Verweislabel::Verweislabel(std::function<void()> oeffnen, QWidget* parent)
    : QLabel(parent), oeffnen_(std::move(oeffnen)) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // The link colour of the palette, readable on light and dark palettes alike.
    setForegroundRole(QPalette::Link);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setFocusPolicy(Qt::StrongFocus);
}

void Verweislabel::Oeffnen() {
    if (oeffnen_) oeffnen_();
}

// The press is taken here so that it does not reach a window that moves when
// its background is pressed.
void Verweislabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void Verweislabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // A release counts only after a left press on this label and only inside its rectangle, so
        // releasing after dragging off the label opens nothing.
        const bool klick = gedrueckt_ && rect().contains(e->position().toPoint());
        gedrueckt_ = false;
        e->accept();
        if (klick) Oeffnen();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void Verweislabel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            e->accept();
            Oeffnen();
            return;
        default:
            QLabel::keyPressEvent(e);
    }
}

void Verweislabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    // The focus frame around the text, as buttons show theirs.
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = contentsRect();
    if (!text().isEmpty()) {
        const QRect t = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), text());
        // Widens the text's bounding box by 2 pixels on each side and keeps it within the widget;
        // an empty caption keeps the whole content area as the frame.
        o.rect = t.adjusted(-2, 0, 2, 0).intersected(rect());
    }
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
}

}  // namespace quarnelo::ui
