#include "shell/unit1.h"

#include "drills/arithmetic/unit3.h"
#include "drills/arithmetic/unit6.h"
#include "drills/arithmetic/unit9.h"
#include "drills/fractions/unit11.h"
#include "drills/fractions/unit12.h"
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
    bind(MenuItem6, &TForm1::MenuItem6Click);
    bind(addieren2, &TForm1::addieren2Click);
    bind(subtrahieren2, &TForm1::subtrahieren2Click);
    bind(gemischt2, &TForm1::gemischt2Click);
    bind(klammern, &TForm1::klammernClick);
    bind(Kuerzen, &TForm1::KuerzenClick);
    bind(Erweitern, &TForm1::ErweiternClick);
    bind(Vergleichen, &TForm1::VergleichenClick);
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

void TForm1::MenuItem6Click() { Form6->ShowModal(); }

void TForm1::addieren2Click() {
    openSignedDrill(QStringLiteral("Addieren mit negativen Zahlen"), QStringLiteral("+"));
}

void TForm1::subtrahieren2Click() {
    openSignedDrill(QStringLiteral("Subtrahieren mit negativen Zahlen"), QStringLiteral("-"));
}

void TForm1::gemischt2Click() {
    openSignedDrill(QStringLiteral("Addieren und Subtrahieren mit negativen Zahlen"), QString());
}

void TForm1::klammernClick() { Form9->ShowModal(); }
void TForm1::KuerzenClick() {
    Form11->Label6->hide();
    Form11->Edit4->hide();
    Form11->Label5->show();
    Form11->Edit3->show();
    Form11->Button1->hide();
    Form11->Button2->show();
    Form11->setCaption(QStringLiteral("Kürzen"));
    Form11->Clear();
    Form11->Aufgk();
    Form11->ShowModal();
}

void TForm1::ErweiternClick() {
    Form11->Label6->show();
    Form11->Edit4->show();
    Form11->Label5->hide();
    Form11->Edit3->hide();
    Form11->Button1->hide();
    Form11->Button2->show();
    Form11->setCaption(QStringLiteral("Erweitern"));
    Form11->Clear();
    Form11->Aufge();
    Form11->ShowModal();
}

void TForm1::VergleichenClick() {
    Form12->Button1->hide();
    Form12->Button2->show();
    Form12->Clear();
    Form12->Aufg();
    Form12->ShowModal();
}

void TForm1::GesamtauswertungClick() { Form4->ShowModal(); }

void TForm1::FehlerlisteClick() { Form5->ShowModal(); }
