#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmMain;
}
struct Programme;

// The main window: loading it starts the program, closing it ends it.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(Programme& programme, QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs the start-up and fills the window; false when this process must
    // end at once (another copy runs, or the user chose to stop).
    bool charge();

    void afficheDateTitre();
    void peintApparence();
    void placeFenetre();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void appliqueTextes();
    void disposeSaint();

    Programme& p_;
    std::unique_ptr<Ui::frmMain> ui_;
};
