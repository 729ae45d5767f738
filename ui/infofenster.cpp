/*
 * Builds the shared tool window: the constructor wraps a content widget in a frameless scroll
 * area, BausteinAufbauen adds labels to a layout and only records each label with its text,
 * sprache later writes the recorded texts in, and Zentrieren sizes the window to the result.
 * Zentrieren reads the layout of the content widget, so a subclass must give Inhalt() a layout
 * first. It should also run after sprache, because the label texts and wrapped heights decide the
 * size.
 */
#include "ui/infofenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/fensterplatz.h"
#include "ui/verweislabel.h"

namespace quarnelo::ui {

Infofenster::Infofenster(Programm& programm, const char* name, bool deutsch, const QString& titel,
                         Qt::WindowFlags extra)
    : QWidget(nullptr, Qt::Tool | extra), programm_(programm), titel_(titel), deutsch_(deutsch) {
    setObjectName(QString::fromLatin1(name));
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rolle_ = new QScrollArea(this);
    rolle_->setFrameShape(QFrame::NoFrame);
    // The content keeps its own size instead of being stretched to the viewport, so the area
    // scrolls when the window is smaller than it.
    rolle_->setWidgetResizable(false);
    inhalt_ = new QWidget;
    inhalt_->setObjectName(QStringLiteral("inhalt"));
    rolle_->setWidget(inhalt_);
    rahmen->addWidget(rolle_);
}

QLabel* Infofenster::BausteinAufbauen(QVBoxLayout* ziel, const Baustein& b, Ort ort, int breite) {
    QLabel* l = nullptr;
    QString text = b.text;
    switch (b.art) {
        case Baustein::Verweis:
            l = new Verweislabel(programm_, ort, nullptr);
            // The link label shows Seite for the window's language followed by the path in b.text.
            text = Seite(deutsch_) + b.text;
            ziel->addWidget(l, 0, Qt::AlignLeft);
            break;
        case Baustein::Ueberschrift: {
            // A heading below other content sets itself off from it.
            if (ziel->count() > 0) ziel->addSpacing(6);
            l = new QLabel;
            QFont f = l->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.25);
            l->setFont(f);
            ziel->addWidget(l);
            break;
        }
        // Every other kind becomes a wrapped paragraph of fixed width breite.
        default:
            l = new QLabel;
            l->setWordWrap(true);
            l->setFixedWidth(breite);
            ziel->addWidget(l);
            break;
    }
    // Plain text, so any markup characters in a text show as they are.
    l->setTextFormat(Qt::PlainText);
    if (*b.name) l->setObjectName(QString::fromLatin1(b.name));
    // The text is not set here; sprache sets it.
    texte_.append({l, text});
    return l;
}

void Infofenster::sprache() {
    setWindowTitle(titel_);
    for (const Text& t : texte_) {
        t.label->setText(t.text);
        // A wrapped paragraph is as high as its lines at its width, so that
        // the window fits its content exactly.
        if (t.label->wordWrap()) t.label->setFixedHeight(t.label->heightForWidth(t.label->minimumWidth()));
    }
}

void Infofenster::Zentrieren() {
    // With SetFixedSize the content widget takes its layout's size hint, and activate applies it
    // now so size() is already current.
    inhalt_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    inhalt_->layout()->activate();
    setMaximumSize(inhalt_->size());
    resize(inhalt_->size());
    ui::Zentrieren(this);
}

void Infofenster::keyPressEvent(QKeyEvent* e) {
    // Only a bare Escape closes; Escape with a modifier and every other key go to QWidget.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace quarnelo::ui
