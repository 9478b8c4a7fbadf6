// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/unit3.h"

#include "drills/arithmetic/signeddrill.h"
#include "record/score.h"
#include "record/unit2.h"
#include "runtime/conversion.h"
#include "runtime/handler.h"
#include "runtime/random.h"
#include "shell/forms.h"

#include <cmath>

TForm3::TForm3(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    Edit1->setFocus();
}

void TForm3::Leeren() {
    for (QLabel* text : {vz1, vz2, z1, z2, rz, kl, ergebnis})
        text->clear();
    Edit1->clear();
}

void TForm3::Button1Click() {
    Randomize();
    Edit1->clear();
    const QString caption = Caption();
    int vz1i = 0;
    int vz2i = 0;
    if (signeddrill::withNegatives(caption)) {
        vz1i = Random(2);
        vz2i = Random(2);
    }
    const int half = Form2->Schw / 2;
    const int a = Random(half) + 10 + half;
    int b = Random(Form2->Schw);
    if (signeddrill::secondSmaller(caption))
        while (b >= a)
            b = Random(Form2->Schw);

    vz1->setText(vz1i == 1 ? QStringLiteral("-") : QString());
    vz2->setText(vz2i == 1 ? QStringLiteral("( -") : QString());
    kl->setText(vz2i == 1 ? QStringLiteral(")") : QString());

    int rzi = 0;
    if (signeddrill::mixedOperator(caption)) {
        rzi = Random(2);
        rz->setText(rzi == 0 ? QStringLiteral("+") : QStringLiteral("-"));
    } else {
        rzi = rz->text().startsWith(u'-') ? 1 : 0;
    }
    z1->setText(signeddrill::field4(a));
    z2->setText(signeddrill::field4(b));
    score::countTask(rzi == 1 ? score::Family::Subtrahieren : score::Family::Addieren);
    Button2->show();
    Button1->hide();
    ergebnis->clear();
}

void TForm3::Button2Click() {
    std::int64_t a = StrToIntStrict(z1->text());
    std::int64_t b = StrToIntStrict(z2->text());
    if (vz1->text() == QLatin1String("-"))
        a = -a;
    if (vz2->text().size() == 3 && vz2->text()[2] == u'-')
        b = -b;
    const bool minus = rz->text().startsWith(u'-');
    const score::Family family = minus ? score::Family::Subtrahieren : score::Family::Addieren;
    const std::int64_t erg = minus ? a - b : a + b;
    const double ergk = StrToRealLenient(signeddrill::Komma(Edit1->text()));
    const bool right = std::abs(static_cast<double>(erg) - ergk) < 0.00001;
    ergebnis->setText(score::verdict(right));
    if (right)
        score::countRight(family);
    else
        score::countWrong(family,
                          signeddrill::errorLine(vz1->text(), z1->text(), rz->text(), vz2->text(),
                                                 z2->text(), kl->text(), Edit1->text(), erg));
    Button1->show();
    Button2->hide();
}
