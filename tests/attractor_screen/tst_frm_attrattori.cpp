// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstfrm_attrattori : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstfrm_attrattori)
#include "tst_frm_attrattori.moc"
