#include "shell/unit1.h"

#include "drills/arithmetic/unit3.h"
#include "drills/measurement/unit7.h"
#include "drills/measurement/unit8.h"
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
    bind(addieren2, &TForm1::addieren2Click);
    bind(subtrahieren2, &TForm1::subtrahieren2Click);
    bind(gemischt2, &TForm1::gemischt2Click);
    bind(flaechenumrechnungen, &TForm1::flaechenumrechnungenClick);
    bind(Flaechen, &TForm1::FlaechenClick);
    bind(Flaechenberechnungen1, &TForm1::Flaechenberechnungen1Click);
    bind(MenuItem17, &TForm1::MenuItem17Click);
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

void TForm1::addieren2Click() {
    openSignedDrill(QStringLiteral("Addieren mit negativen Zahlen"), QStringLiteral("+"));
}

void TForm1::subtrahieren2Click() {
    openSignedDrill(QStringLiteral("Subtrahieren mit negativen Zahlen"), QStringLiteral("-"));
}

void TForm1::gemischt2Click() {
    openSignedDrill(QStringLiteral("Addieren und Subtrahieren mit negativen Zahlen"), QString());
}

void TForm1::openConversionDrill(const QString& caption) {
    Form8->setCaption(caption);
    Form8->Button1->show();
    Form8->Button2->hide();
    Form8->ShowModal();
}

void TForm1::flaechenumrechnungenClick() {
    openConversionDrill(QStringLiteral("Flächenumrechnungen"));
}

// The two area commands set only the caption: the figure, the typed area and
// a pending check stay as the last visit left them.
void TForm1::FlaechenClick() {
    Form7->setCaption(QStringLiteral("Flächenberechnungen"));
    Form7->ShowModal();
}

void TForm1::Flaechenberechnungen1Click() {
    Form7->setCaption(QStringLiteral("Flächenberechnungen1"));
    Form7->ShowModal();
}

void TForm1::MenuItem17Click() { openConversionDrill(QStringLiteral("Volumenumrechnungen")); }

void TForm1::GesamtauswertungClick() { Form4->ShowModal(); }

void TForm1::FehlerlisteClick() { Form5->ShowModal(); }
