#pragma once
// The body of a wizard page that a subsystem builds without the wizard's
// windows: its controls and steps, hosted by the wizard's page frame (header,
// status line, Back / Next / Cancel) under its page-class registration.
//
// The frame asks the body, in the page protocol's order:
//   PageTitle()  the header's title
//   PageShow()   each time the page is shown, before the frame's own show step
//   PageCheck()  on Next: parse and check every typed value; on a failure show
//                the message and return false (the user stays, nothing written)
//   PageWrite()  on Next after a passed check: store the values in the design
//                (an error raised here puts the design back as it was)
#include <QString>
#include <QWidget>

namespace vema::widgets {

class THostedPageBody : public QWidget {
    Q_OBJECT
public:
    explicit THostedPageBody(QWidget *parent = nullptr) : QWidget(parent) {}

    virtual QString PageTitle() const = 0;
    virtual void PageShow() {}
    virtual bool PageCheck() { return true; }
    virtual void PageWrite() {}
};

} // namespace vema::widgets
