#pragma once

// The window of the laboratory work: its four pages, the navigation bar, the
// marker, the experiment bench and every handler.

#include "ui/EntryField.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Picture.h"
#include "ui/PushButton.h"
#include "ui/StepButton.h"

#include <QMargins>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace app {
class WindowManagerWatch;
}

// Asks the display for a new mode of width x height pixels. A size the
// display does not offer changes nothing; the outcome is not reported.
void SetDisplayMode(std::uint16_t width, std::uint16_t height);

class TmainForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int shownWidth = 985;

    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    // Shows the window for the first time, placed on the desktop.
    void showAtStart();
    // Asks the window to close, as the close box does. The event loop ends
    // once the running handler (if any) has returned.
    void requestClose();
    bool closeRequested() const { return closeRequested_; }
    // Hides the window and runs FormDestroy; called after the event loop.
    void destroyWindow();
    // How many handlers are running (nested ones included).
    int runningHandlers() const { return handlerDepth_; }
    // True once a close request has ended (or asked to end) the event loop.
    bool loopEnded() const { return loopEnded_; }

    // The recorded size of the primary screen.
    std::uint16_t recordedWidth() const { return recordedWidth_; }
    std::uint16_t recordedHeight() const { return recordedHeight_; }

    // --- Window handlers
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);

    // --- Navigation
    void Btn_titClick(QObject* Sender);
    void Btn_teorClick(QObject* Sender);
    void Btn_exp1Click(QObject* Sender);
    void Btn_voprClick(QObject* Sender);
    void Btn_closeClick(QObject* Sender);

    // --- Experiment bench
    void SBtn_gr1Click(QObject* Sender);
    void SBtn_gr2Click(QObject* Sender);
    void SBtn_gr3Click(QObject* Sender);
    void SBtn_grafClick(QObject* Sender);
    void SBtn_provClick(QObject* Sender);
    void SBtn_zaverClick(QObject* Sender);
    void SBtn_sbrosClick(QObject* Sender);

    // --- Entry fields' key filters (Key becomes QChar(0) when dropped)
    void Edit_f1KeyPress(QObject* Sender, QChar& Key);
    void Edit_f2KeyPress(QObject* Sender, QChar& Key);
    void Edit_f3KeyPress(QObject* Sender, QChar& Key);
    void Edit_l3KeyPress(QObject* Sender, QChar& Key);
    void Edit_uprugKeyPress(QObject* Sender, QChar& Key);

    // --- The window's direct children
    ui::Picture* Img_ind = nullptr;
    ui::Page* GB0 = nullptr;
    ui::PushButton* Btn_tit = nullptr;
    ui::PushButton* Btn_teor = nullptr;
    ui::PushButton* Btn_exp1 = nullptr;
    ui::PushButton* Btn_vopr = nullptr;
    ui::PushButton* Btn_close = nullptr;
    ui::Page* GB1 = nullptr;
    ui::Page* GB2 = nullptr;
    ui::Page* GB3 = nullptr;

    // --- Title page (GB0)
    ui::Picture* Image1 = nullptr;
    ui::Frame* Shape1 = nullptr;
    ui::Picture* Image2 = nullptr;
    ui::Label* Label1 = nullptr;

    // --- Procedure page (GB1)
    ui::Frame* Shape4 = nullptr;
    ui::Frame* Shape5 = nullptr;
    ui::Frame* Shape3 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label4 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::Label* Label7 = nullptr;
    ui::Picture* Image5 = nullptr;
    ui::Frame* Shape2 = nullptr;
    ui::Picture* Image7 = nullptr;

    // --- Experiment page (GB2)
    ui::Picture* Image6 = nullptr;
    ui::Picture* Img_gruz = nullptr;
    ui::Label* Lbl_objav = nullptr;
    ui::Label* Label17 = nullptr;
    ui::Label* Lbl_f3 = nullptr;
    ui::Label* Label15 = nullptr;
    ui::Label* Lbl_l3 = nullptr;
    ui::Label* Label18 = nullptr;
    ui::Label* Lbl_uprug = nullptr;
    ui::Picture* Image3 = nullptr;
    ui::Picture* Img_gr_01 = nullptr;
    ui::Picture* Img_gr_02 = nullptr;
    ui::Picture* Img_gr_03 = nullptr;
    ui::Picture* Img_1n_p = nullptr;
    ui::Picture* Img_2n_p = nullptr;
    ui::Picture* Img_3n_p = nullptr;
    ui::StepButton* SBtn_gr1 = nullptr;
    ui::Picture* Img_pruz = nullptr;
    ui::StepButton* SBtn_gr2 = nullptr;
    ui::StepButton* SBtn_gr3 = nullptr;
    ui::StepButton* SBtn_graf = nullptr;
    ui::StepButton* SBtn_prov = nullptr;
    ui::StepButton* SBtn_zaver = nullptr;
    ui::StepButton* SBtn_sbros = nullptr;
    ui::Label* Label10 = nullptr;
    ui::Label* Lbl_f1 = nullptr;
    ui::Label* Label14 = nullptr;
    ui::Label* Lbl_l1 = nullptr;
    ui::Label* Label20 = nullptr;
    ui::Label* Lbl_f2 = nullptr;
    ui::Label* Label22 = nullptr;
    ui::Label* Lbl_l2 = nullptr;
    ui::Picture* Img_graf = nullptr;
    ui::Picture* Img_podv = nullptr;
    ui::EntryField* Edit_f3 = nullptr;
    ui::EntryField* Edit_l3 = nullptr;
    ui::EntryField* Edit_uprug = nullptr;
    ui::EntryField* Edit_f1 = nullptr;
    ui::EntryField* Edit_l1 = nullptr;
    ui::EntryField* Edit_f2 = nullptr;
    ui::EntryField* Edit_l2 = nullptr;

    // --- Questions page (GB3)
    ui::Frame* Shape10 = nullptr;
    ui::Label* Label40 = nullptr;
    ui::Label* Label41 = nullptr;
    ui::Label* Label42 = nullptr;
    ui::Label* Label43 = nullptr;
    ui::Label* Label44 = nullptr;
    ui::Frame* Shape11 = nullptr;
    ui::Label* Label45 = nullptr;
    ui::Frame* Shape12 = nullptr;
    ui::Label* Label46 = nullptr;
    ui::Frame* Shape13 = nullptr;
    ui::Label* Label47 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Builders of the pages' contents, each in its page's own folder.
    void buildWindowLayout();
    void buildTitlePage();
    void buildProcedurePage();
    void buildExperimentPage();
    void buildQuestionsPage();
    void linkTabRing();

    // Runs a handler; a close requested meanwhile takes effect once the
    // outermost handler has returned.
    template <class Handler> void runHandler(Handler&& handler);
    void connectClick(QAbstractButton* button, void (TmainForm::*handler)(QObject*));
    void connectKeys(ui::EntryField* field, void (TmainForm::*handler)(QObject*, QChar&));
    void showPage(int index);
    void setOuterSize(int width, int height);
    void fitFrame();
    void queueFit();
    void mapIfLost();
    void endLoop();

    // The bench's animation: n one-pixel steps down (+1) or up (-1). Returns
    // false when "сброс" ended it early.
    bool animate(int steps, int direction);
    // Hides a bench weight, puts the loaded hanger picture in and runs the
    // 80 steps down. Returns false when "сброс" ended it early.
    bool hangWeight(ui::Picture& benchWeight, const ui::Picture& loadedHanger);
    // Puts the pointer's place on the scale and the ruler into the
    // dynamometer's description.
    void describeBench();

    std::uint16_t recordedWidth_ = 0;
    std::uint16_t recordedHeight_ = 0;
    int handlerDepth_ = 0;
    bool closeRequested_ = false;
    bool loopEnded_ = false;
    bool destroyed_ = false;
    QMargins fittedMargins_{-1, -1, -1, -1};
    QPoint placement_;
    bool fitQueued_ = false;
    std::unique_ptr<app::WindowManagerWatch> windowManagerWatch_;
    QTimer mapCheck_;

    // The bench's busy state while an animation runs, and whether "сброс"
    // interrupted it.
    bool animating_ = false;
    bool animationCancelled_ = false;
};
