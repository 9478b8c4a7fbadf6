#include "shell/unit1.h"

#include "drills/arithmetic/unit3.h"
#include "drills/written/unit13.h"
#include "record/unit2.h"
#include "record/unit4.h"
#include "record/unit5.h"
#include "runtime/handler.h"
#include "shell/forms.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    bind(schwierigkeitsgrad, &TForm1::schwierigkeitsgradClick);
    bind(addieren1, &TForm1::addieren1Click);
    bind(subtrahieren1, &TForm1::subtrahieren1Click);
    bind(gemischt1, &TForm1::gemischt1Click);
    bind(MenuItem16, &TForm1::MenuItem16Click);
    bind(addieren2, &TForm1::addieren2Click);
    bind(subtrahieren2, &TForm1::subtrahieren2Click);
    bind(gemischt2, &TForm1::gemischt2Click);
    bind(MenuItem3, &TForm1::MenuItem3Click);
    bind(Gesamtauswertung, &TForm1::GesamtauswertungClick);
    bind(Fehlerliste, &TForm1::FehlerlisteClick);
}

template <class Handler> void TForm1::bind(QAction* action, Handler handler) {
    connect(action, &QAction::triggered, this,
            [this, handler] { runHandler(this, [this, handler] { (this->*handler)(); }); });
}

void TForm1::schwierigkeitsgradClick() { Form2->ShowModal(); }

void TForm1::openSignedDrill(const QString& caption, const QString& operatorText) {
    Form3->setCaption(caption);
    Form3->Leeren();
    Form3->Button1->show();
    Form3->Button2->hide();
    Form3->rz->setText(operatorText);
    Form3->ShowModal();
}

void TForm1::addieren1Click() { openSignedDrill(QStringLiteral("Addieren"), QStringLiteral("+")); }

void TForm1::subtrahieren1Click() {
    openSignedDrill(QStringLiteral("Subtrahieren"), QStringLiteral("-"));
}

void TForm1::gemischt1Click() {
    openSignedDrill(QStringLiteral("Addieren und Subtrahieren"), QString());
}

void TForm1::MenuItem16Click() {
    Form13->setCaption(QStringLiteral("Schriftliches Rechnen - Geschicktes Subtrahieren"));
    Form13->StringGrid1->setColCount(16);
    Form13->StringGrid1->setRowCount(10);
    Form13->BitBtn3->show();
    Form13->BitBtn2->hide();
    Form13->ShowModal();
}

void TForm1::addieren2Click() {
    openSignedDrill(QStringLiteral("Addieren mit negativen Zahlen"), QStringLiteral("+"));
}

void TForm1::subtrahieren2Click() {
    openSignedDrill(QStringLiteral("Subtrahieren mit negativen Zahlen"), QStringLiteral("-"));
}

void TForm1::gemischt2Click() {
    openSignedDrill(QStringLiteral("Addieren und Subtrahieren mit negativen Zahlen"), QString());
}

void TForm1::MenuItem3Click() {
    Form13->setCaption(QStringLiteral("Division mit Dezimalzahlen"));
    Form13->StringGrid1->setColCount(20);
    Form13->StringGrid1->setRowCount(15);
    Form13->BitBtn3->show();
    Form13->BitBtn2->hide();
    Form13->ShowModal();
}

void TForm1::GesamtauswertungClick() { Form4->ShowModal(); }

void TForm1::FehlerlisteClick() { Form5->ShowModal(); }
