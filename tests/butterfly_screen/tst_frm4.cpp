// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstfrm4 : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstfrm4)
#include "tst_frm4.moc"
