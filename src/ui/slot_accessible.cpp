// What assistive tools find in a widget that paints its slots: the element the widget
// is (a titled group for a SlotFrame, as Qt tells of a frame; a plain area for a
// SlotBox), with the slots as elements among its widgets, each described as the
// view in its place was (a client area named after a titled frame it is in, its tool
// tip as its description, the action interface and no actions).
#include "ui/slot_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <vector>

#include "ui/slot_hosts.h"

namespace dolvane {

namespace {

QString withoutAmpersands(QString text) { return text.remove(QLatin1Char('&')); }

QString mnemonicOf(const QString& title) { return QKeySequence::mnemonic(title).toString(QKeySequence::NativeText); }

// The title a view took its name from: that of the frame it was in, if any.
QString titleOf(const QWidget* host) {
  const auto* frame = qobject_cast<const QGroupBox*>(host);
  return frame ? frame->title() : QString();
}

// One slot: what QAccessibleWidget told of the view that showed it.
class SlotAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  SlotAccessible(QWidget* host, int slot) : host_(host), slot_(slot) {}

  bool isValid() const override { return host_ && slot_ < painted().count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
    if ((match & QAccessible::Label) && isValid() && !titleOf(host_).isEmpty())
      out.append({QAccessible::queryAccessibleInterface(host_), QAccessible::Label});
    return out;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(host_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return withoutAmpersands(titleOf(host_));
    if (t == QAccessible::Accelerator) return mnemonicOf(titleOf(host_));
    if (t == QAccessible::Description) return painted().toolTip(slot_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid() || !host_->isVisible()) return {};
    const QRect box = painted().box(slot_);
    return {host_->mapToGlobal(box.topLeft()), box.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.invisible = !host_->isVisible();
    s.disabled = !host_->isEnabled();
    return s;
  }
  QColor foregroundColor() const override {
    return isValid() ? host_->palette().color(QPalette::WindowText) : QColor();
  }
  QColor backgroundColor() const override { return isValid() ? host_->palette().color(QPalette::Window) : QColor(); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // A view that takes no focus has no actions.
  QStringList actionNames() const override { return {}; }
  void doAction(const QString&) override {}
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const QWidget* host() const { return host_; }
  int slot() const { return slot_; }

 private:
  const PaintedSlots& painted() const { return *paintedSlotsOf(host_); }

  QPointer<QWidget> host_;
  int slot_;
};

// The host: as Qt tells of its kind of widget, with its elements being its widgets
// and each slot where its view stood among them.
class HostAccessible : public QAccessibleWidget {
 public:
  HostAccessible(QWidget* host, QAccessible::Role role) : QAccessibleWidget(host, role) {}
  ~HostAccessible() override {
    for (QAccessible::Id id : slotIds_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  // A titled frame names and describes itself by its title and tool tip.
  QString text(QAccessible::Text t) const override {
    QString own = QAccessibleWidget::text(t);
    const QString title = titleOf(widget());
    if (!own.isEmpty() || title.isEmpty()) return own;
    if (t == QAccessible::Name) return withoutAmpersands(title);
    if (t == QAccessible::Description) return widget()->toolTip();
    if (t == QAccessible::Accelerator) return mnemonicOf(title);
    return own;
  }

  // Every element a titled frame holds is labelled by it.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto out = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && !titleOf(widget()).isEmpty())
      for (int i = 0; i < childCount(); ++i) out.append({child(i), QAccessible::Labelled});
    return out;
  }

  int childCount() const override { return QAccessibleWidget::childCount() + painted().count(); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    int slotsBefore = 0;
    for (int s = 0; s < painted().count(); ++s) {
      const int at = s + painted().widgetsBefore(s);
      if (at == index) return slotInterface(s);
      if (at < index) ++slotsBefore;
    }
    return QAccessibleWidget::child(index - slotsBefore);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (const auto* slot = dynamic_cast<const SlotAccessible*>(child))
      return slot->host() == widget() ? slot->slot() + painted().widgetsBefore(slot->slot()) : -1;
    const int widget = QAccessibleWidget::indexOfChild(child);
    if (widget < 0) return -1;
    int slotsBefore = 0;
    while (slotsBefore < painted().count() && painted().widgetsBefore(slotsBefore) <= widget) ++slotsBefore;
    return widget + slotsBefore;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* c = child(i);
      if (c && c->isValid() && c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }

 private:
  const PaintedSlots& painted() const { return *paintedSlotsOf(widget()); }

  // Made when first asked for, and known to the cache by an id, as Qt keeps its own
  // elements without objects (a tab of a tab bar).
  QAccessibleInterface* slotInterface(int s) const {
    slotIds_.resize(static_cast<std::size_t>(painted().count()), 0);
    QAccessible::Id& id = slotIds_[static_cast<std::size_t>(s)];
    if (!id) id = QAccessible::registerAccessibleInterface(new SlotAccessible(widget(), s));
    return QAccessible::accessibleInterface(id);
  }

  mutable std::vector<QAccessible::Id> slotIds_;
};

QAccessibleInterface* slotHostFactory(const QString& className, QObject* object) {
  // A frame is a group, as Qt has it; it is never checkable here.
  if (className == QLatin1String(SlotFrame::staticMetaObject.className()))
    if (auto* frame = qobject_cast<SlotFrame*>(object)) return new HostAccessible(frame, QAccessible::Grouping);
  if (className == QLatin1String(SlotBox::staticMetaObject.className()))
    if (auto* box = qobject_cast<SlotBox*>(object)) return new HostAccessible(box, QAccessible::Client);
  return nullptr;
}

}  // namespace

void installSlotAccessibility() {
  static const bool installed = (QAccessible::installFactory(&slotHostFactory), true);
  (void)installed;
}

}  // namespace dolvane
