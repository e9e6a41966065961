// Placeholder: replaced by the real tests of this folder.
#include <QtTest>

class Tstpicture_box : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Tstpicture_box)
#include "tst_picture_box.moc"
