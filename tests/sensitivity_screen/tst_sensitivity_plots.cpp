// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstsensitivity_plots : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstsensitivity_plots)
#include "tst_sensitivity_plots.moc"
