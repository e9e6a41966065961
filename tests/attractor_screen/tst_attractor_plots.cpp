// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstattractor_plots : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstattractor_plots)
#include "tst_attractor_plots.moc"
