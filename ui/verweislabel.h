// A label whose caption is a web address "host/path"; a click, or Enter or
// Space while it has the focus, opens that address.
#pragma once

#include <QLabel>
#include <functional>

#include "ui/verweise.h"

namespace quarnelo::ui {

struct Programm;

class Verweislabel : public QLabel {
    Q_OBJECT
  public:
    /// Opens the address of the caption with the referrer code of `ort`.
    Verweislabel(Programm& programm, Ort ort, QWidget* parent);
    /// Runs `oeffnen`, which opens what the caption names by its own rule.
    Verweislabel(std::function<void()> oeffnen, QWidget* parent);
    /// What a click does.
    void Oeffnen();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    std::function<void()> oeffnen_;
    bool gedrueckt_ = false;  // a click is a press and a release on the label
};

/// The contrast ratio of two colours by their relative luminance, from 1 (the
/// same) to 21 (black on white); text wants at least 4.5.
double Kontrast(const QColor& a, const QColor& b);

}  // namespace quarnelo::ui
