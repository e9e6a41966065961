// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstapp : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstapp)
#include "tst_app.moc"
