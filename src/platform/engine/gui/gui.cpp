/*
 * Draws the debug controls with ImGui, inside a `GuiPass` that they all share. A control with text
 * opens a scope object, which asks the pass for a place; the control then submits its ImGui item
 * or group, and the scope's destructor records the text once that item exists. Controls that take
 * input also push an id from the pass, so two buttons with equal texts do not clash. Groups
 * bracket the controls drawn between their constructor and destructor.
 */
#include "platform/engine/gui/gui.h"

#include <imgui.h>

#include <charconv>

#include "base/service.h"
#include "platform/engine/gui/gui_pass.h"

namespace kr {
namespace {

GuiPass& Pass() {
  return Service<GuiPass>();
}

/// Places one control, and records it when it has been drawn.
class ControlScope {
 public:
  explicit ControlScope(std::string_view text) : text_(text) { Pass().PlaceNext(); }
  ControlScope(const ControlScope&) = delete;
  ControlScope& operator=(const ControlScope&) = delete;
  ~ControlScope() { Pass().Record(text_); }

 private:
  // Not a copy: the caller's text must outlive the scope, which reads it in its destructor.
  std::string_view text_;
};

/// The same for one that takes input. Its place in the order identifies it, not its text.
class InteractiveScope : public ControlScope {
 public:
  explicit InteractiveScope(std::string_view text) : ControlScope(text) {
    ImGui::PushID(Pass().TakeControlId());
  }
  ~InteractiveScope() { ImGui::PopID(); }
};

void DrawText(std::string_view text, Color color) {
  // The view may be a slice of a longer text, with no terminator at its end.
  const std::string terminated(text);
  ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
  ImGui::TextUnformatted(terminated.c_str());
  ImGui::PopStyleColor();
}

// Reads the hex digits after '#' as red, green, blue and alpha: `<color=#ff8000ff` gives 255, 128,
// 0, 255. A closing tag has no '#' and so gives white, as do digits that cannot be read.
Color ColorOfTag(std::string_view tag) {
  const size_t digits = tag.find('#');
  if (digits == std::string_view::npos) return Color::white();
  uint32_t rgba = UINT32_MAX;
  std::from_chars(tag.data() + digits + 1, tag.data() + tag.size(), rgba, 16);
  const auto channel = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
  return Color32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

}  // namespace

void Gui::Start() {
  Pass();
}

const std::vector<Gui::Shown>& Gui::shownControls() {
  return Pass().shown();
}

void Gui::SetFontSize(int size) {
  Pass().SetFontSize(size);
}

void Gui::Space(float pixels) {
  Pass().PlaceNext();
  ImGui::Dummy(Pass().isInRow() ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void Gui::Label(std::string_view text, Color color, float height) {
  const ControlScope control(text);
  ImGui::BeginGroup();
  // Half the spare height goes above the text: height 30 with a font of 14 gives a spacer of 8.
  if (height > 0) ImGui::Dummy({0, (height - ImGui::GetFontSize()) / 2});
  DrawText(text, color);
  ImGui::EndGroup();
}

void Gui::Label(const GuiContent& content, Vector2 imageSize) {
  const GuiGroup row(GuiGroup::Direction::Row);
  if (const Ref<Texture>& image = content.image) {
    const ControlScope control("");
    const ImVec2 size = imageSize.x > 0 ? ImVec2(imageSize.x, imageSize.y)
                                        : ImVec2(image->width(), image->height());
    ImGui::Image(Pass().Keep(image), size, {0, 1}, {1, 0});
  }
  if (!content.text.empty()) Label(content.text);
}

void Gui::RichLabel(std::string_view text) {
  const ControlScope control(text);
  ImGui::BeginGroup();
  Color color = Color::white();
  // Each turn draws the text before a tag, then takes on the tag's colour:
  // `a<color=#ff0000ff>b</color>c` draws a white, b red and c white. With no tag left, `open` is
  // npos, so the search for '>' fails too and the rest is drawn. A tag without its '>' is drawn as
  // plain text.
  for (std::string_view rest = text;;) {
    const size_t open = std::min(rest.find("<color="), rest.find("</color>"));
    const size_t close = rest.find('>', open);
    if (close == std::string_view::npos) {
      DrawText(rest, color);
      break;
    }
    DrawText(rest.substr(0, open), color);
    ImGui::SameLine(0, 0);
    color = ColorOfTag(rest.substr(open, close - open));
    rest.remove_prefix(close + 1);
  }
  ImGui::EndGroup();
}

void Gui::TextField(const std::string& text) {
  const InteractiveScope control(text);
  // ImGui wants a writable buffer even for a read-only field; the extra byte in the size is the
  // terminator.
  std::string shown = text;
  const float padding = ImGui::GetStyle().FramePadding.x;
  ImGui::SetNextItemWidth(ImGui::CalcTextSize(text.c_str()).x + 2 * padding);
  ImGui::InputText("##field", shown.data(), shown.size() + 1, ImGuiInputTextFlags_ReadOnly);
}

bool Gui::Button(const std::string& text) {
  const InteractiveScope control(text);
  return ImGui::Button(text.c_str());
}

bool Gui::Toggle(bool value, const std::string& text) {
  const InteractiveScope control(text);
  ImGui::Checkbox(text.c_str(), &value);
  return value;
}

float Gui::Slider(float value, float min, float max, float width) {
  const InteractiveScope control("<slider>");
  if (width > 0) ImGui::SetNextItemWidth(width);
  ImGui::SliderFloat("##slider", &value, min, max, "%.2f", ImGuiSliderFlags_NoInput);
  return value;
}

int Gui::SelectionGrid(int selected, std::span<const char* const> texts) {
  const GuiGroup row(GuiGroup::Direction::Row);
  for (int i = 0; i < std::ssize(texts); ++i) {
    const InteractiveScope control(texts[i]);
    // Sets `selected` to `i` on a click. An index outside the list shows no button as chosen.
    ImGui::RadioButton(texts[i], &selected, i);
  }
  return selected;
}

GuiGroup::GuiGroup(Direction direction) {
  Pass().BeginGroup(direction == Direction::Row);
}

GuiGroup::GuiGroup(std::string_view boxTitle) : GuiGroup(Direction::Column) {
  framed_ = true;
  Gui::Label(boxTitle);
}

GuiGroup::~GuiGroup() {
  // Ended first, so that the group is ImGui's last item and the frame is drawn around its
  // rectangle.
  Pass().EndGroup();
  if (!framed_) return;
  constexpr float kMargin = 2;
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  ImGui::GetWindowDrawList()->AddRect({min.x - kMargin, min.y - kMargin},
                                      {max.x + kMargin, max.y + kMargin},
                                      ImGui::GetColorU32(ImGuiCol_Border));
}

}  // namespace kr
