// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstfrm_oscilla : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstfrm_oscilla)
#include "tst_frm_oscilla.moc"
