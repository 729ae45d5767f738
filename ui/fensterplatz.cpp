#include "ui/fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quarnelo::ui {

namespace {

// Title bar and borders of common window managers, in device-independent
// pixels; the real frame is known only once the window is shown.
constexpr QMargins kRandGeschaetzt(6, 36, 6, 6);

QScreen* SchirmVon(const QWidget* w) {
    if (QScreen* s = QGuiApplication::screenAt(w->frameGeometry().center())) return s;
    return QGuiApplication::primaryScreen();
}

// Shrinks the client size so that the frame fits into `frei`.
void Einpassen(QWidget* w, const QRect& frei, const QMargins& rand) {
    const QSize hoechstens(frei.width() - rand.left() - rand.right(),
                           frei.height() - rand.top() - rand.bottom());
    const QSize neu = w->size().boundedTo(hoechstens).expandedTo(w->minimumSize());
    if (neu != w->size()) w->resize(neu);
}

int Klemmen(int wert, int von, int laenge, int platz) {
    // Where the window is larger than the area, its top left corner stays
    // visible: the title bar is what the user needs to reach.
    return std::max(von, std::min(wert, von + platz - laenge));
}

}  // namespace

QMargins Fensterrand(const QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect innen = w->geometry();
    const QRect aussen = w->frameGeometry();
    if (w->isVisible() && aussen != innen)
        return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                aussen.bottom() - innen.bottom()};
    return kRandGeschaetzt;
}

void AufSchirm(QWidget* w) {
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen* s = SchirmVon(w);
    if (!s) return;
    const QRect frei = s->availableGeometry();
    const QMargins rand = Fensterrand(w);
    Einpassen(w, frei, rand);
    const QSize aussen = w->size().grownBy(rand);
    const QPoint ziel(Klemmen(w->x(), frei.left(), aussen.width(), frei.width()),
                      Klemmen(w->y(), frei.top(), aussen.height(), frei.height()));
    if (ziel != w->pos()) w->move(ziel);
}

void Zentrieren(QWidget* w) {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect frei = s->availableGeometry();
    const QMargins rand = Fensterrand(w);
    Einpassen(w, frei, rand);
    // The window's size centred, then moved where its frame would leave the
    // screen.
    const QSize aussen = w->size().grownBy(rand);
    const QPoint ecke = frei.center() - QPoint(w->width() / 2, w->height() / 2);
    w->move(Klemmen(ecke.x(), frei.left(), aussen.width(), frei.width()),
            Klemmen(ecke.y(), frei.top(), aussen.height(), frei.height()));
}

}  // namespace quarnelo::ui
