// The signed addition and subtraction drill, through the menu and its buttons.

#include "tests/support/app.h"

#include "drills/arithmetic/unit3.h"
#include "record/unit2.h"
#include "record/unit4.h"
#include "record/unit5.h"
#include "shell/forms.h"

#include <QDialog>
#include <QTest>

class TestSigned : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }

    void additionRightAndWrong() {
        const int total = support::score(1, 1);
        const int right = support::score(2, 1);
        const int wrong = support::score(3, 1);
        const int lines = support::errorLines().size();
        QVERIFY(support::openFromMenu("addieren1", [&](QDialog*) {
            QCOMPARE(Form3->windowTitle(), QStringLiteral("Addieren"));
            QVERIFY(Form3->Button1->isVisible());
            QVERIFY(!Form3->Button2->isVisible());
            // level 50: A = draw + 10 + 25, B = draw
            support::script({0, 12});
            support::click(Form3->Button1);
            QCOMPARE(Form3->z1->text(), QStringLiteral("  35"));
            QCOMPARE(Form3->z2->text(), QStringLiteral("  12"));
            QCOMPARE(Form3->rz->text(), QStringLiteral("+"));
            support::typeInto(Form3->Edit1, QStringLiteral("40"));
            support::click(Form3->Button2);
            QCOMPARE(Form3->ergebnis->text(), QStringLiteral("Das Ergebnis ist falsch"));
            support::script({0, 12});
            support::click(Form3->Button1);
            support::typeInto(Form3->Edit1, QStringLiteral("47,0"));
            support::click(Form3->Button2);
            QCOMPARE(Form3->ergebnis->text(), QStringLiteral("Das Ergebnis ist richtig"));
        }));
        QCOMPARE(support::score(1, 1), total + 2);
        QCOMPARE(support::score(2, 1), right + 1);
        QCOMPARE(support::score(3, 1), wrong + 1);
        QCOMPARE(support::errorLines().size(), lines + 1);
        QCOMPARE(support::errorLines().last(), QStringLiteral("  35+  12  Falsch: 40   Richtig: 47"));
    }
};

QTEST_MAIN(TestSigned)
#include "test_signed.moc"
