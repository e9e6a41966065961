// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstservices : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstservices)
#include "tst_services.moc"
