// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstbutterfly_plots : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstbutterfly_plots)
#include "tst_butterfly_plots.moc"
