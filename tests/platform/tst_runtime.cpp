// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstruntime : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstruntime)
#include "tst_runtime.moc"
