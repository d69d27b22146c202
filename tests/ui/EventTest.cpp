/*
 * Feeds touches, keys and text into the UI and checks which component reacts and what its
 * listeners are told. A test builds widgets from plain elements, usually runs Frame() so they are
 * laid out and an event system exists, then presses through the fixture or the driver and compares
 * values and recorded calls. Pointer results are read straight after the input, while keys pushed
 * into input() are followed by a Frame(). Listeners write into locals of the test, so those must
 * outlive its last input. Coordinates are screen pixels with y running up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ShapeForDisplay.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SteeringWheelWidget.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UiTest.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

namespace {

// Writes down every pointer event it receives as "<kind> <pointer id>".
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  ENGINE_COMPONENT(PointerProbe)

 public:
  // In order of arrival, with all pointers mixed, so a test can compare the whole sequence at
  // once.
  std::vector<std::string> seen;
  // Sum of the deltas of the drag events; the begin and end events add nothing to it.
  Vec2 dragged{0.f};
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override {
    Note("drag", d);
    dragged += d.delta;
  }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }

 private:
  // The inner brackets matter: they make a std::string first, whereas adding the two character
  // pointers would not compile.
  void Note(const char* kind, const PointerEventData& d) { seen.push_back(kind + (" " + std::to_string(d.pointerId))); }
};

// Receives the messages that data-bound button calls send.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver)

 public:
  std::vector<int> ints;
  std::vector<GameObject*> objects;
  // The handlers are tied to a message name and an argument type, so a call reaches them when both
  // fit: an int for the first, an object pointer for the second.
  void Awake() override {
    OnMessageOf<int>("SetMobileController", [this](int v) { ints.push_back(v); });
    OnMessageOf<GameObject*>("Active", [this](GameObject* o) { objects.push_back(o); });
  }
};

class EventTest : public UiTest {
 protected:
  // The counter belongs to the caller. It must not be null and has to outlive the button's last
  // click, since the listener keeps the bare pointer.
  engine::Button* MakeButton(const std::string& name, Vec2 position, int* clicks) {
    auto* button = Element(name, nullptr, position, {100, 50})->AddComponent<engine::Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(EventTest, EventSystemIsCreatedWhenMissing) {
  EXPECT_EQ(engine::EventSystem::current(), nullptr);
  Frame();
  ASSERT_NE(engine::EventSystem::current(), nullptr);
  // A second frame has to find the event system made by the first one; making one per frame would
  // leave two.
  Frame();
  EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystem>().size(), 1u);
}

TEST_F(EventTest, TheCurrentEventSystemIsTheEarliestEnabledOne) {
  auto* first = engine::GameObject::Create("First")->AddComponent<engine::EventSystem>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<engine::EventSystem>();
  EXPECT_EQ(engine::EventSystem::current(), first);
  first->SetEnabled(false);
  EXPECT_EQ(engine::EventSystem::current(), second);
  // Enabling again puts it behind the other one: the order goes from first, second to second,
  // first. Earliest means enabled the longest, not created first.
  first->SetEnabled(true);
  EXPECT_EQ(engine::EventSystem::current(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(engine::EventSystem::current(), first);
  // No frame runs before the check, so the destroyed event system must stop being current at once.
  // The second one is inactive and cannot step in.
  engine::Destroy(&first->gameObject());
  EXPECT_EQ(engine::EventSystem::current(), nullptr) << "a destroyed one is never current";
}

TEST_F(EventTest, TapClicksTheButtonByName) {
  int buy = 0, back = 0;
  MakeButton("Buy", {100, 100}, &buy);
  MakeButton("Back", {300, 100}, &back);
  Frame();
  Tap("Buy");
  EXPECT_EQ(buy, 1);
  EXPECT_EQ(back, 0);
  // Presses by screen position, where Tap goes by the object's name.
  Click(Centre(GameObject::Find("Back")));
  EXPECT_EQ(back, 1);
}

TEST_F(EventTest, ReleasingOffTheButtonIsNoClick) {
  int buy = 0;
  MakeButton("Buy", {100, 100}, &buy);
  Frame();
  // The middle of the button, which spans 100 to 200 across and 100 to 150 up. The finger then
  // leaves it before it is lifted.
  Down(0, {150, 125});
  Move(0, {600, 500});
  Up(0, {600, 500});
  EXPECT_EQ(buy, 0);
}

TEST_F(EventTest, DataBoundCallsCarryTheirConstantArgument) {
  int clicks = 0;
  auto* button = MakeButton("Gyro", {100, 100}, &clicks);
  auto* receiver = GameObject::Create("Controls")->AddComponent<Receiver>();
  auto* panel = GameObject::Create("Panel");
  engine::PersistentCall setController;
  setController.target = &receiver->gameObject();
  setController.method = "SetMobileController";
  setController.argument = engine::CallArgument::Int;
  setController.intArgument = 1;
  engine::PersistentCall show;
  show.target = &receiver->gameObject();
  show.method = "Active";
  show.argument = engine::CallArgument::Object;
  show.objectArgument = panel;
  // Replaces the list of data-bound calls but not the listeners added from code, so one tap must
  // reach the receiver twice and also raise the click counter.
  button->onClick.persistentCalls = {setController, show};
  Frame();
  Tap("Gyro");
  EXPECT_EQ(receiver->ints, std::vector<int>{1});
  EXPECT_EQ(receiver->objects, std::vector<GameObject*>{panel});
  EXPECT_EQ(clicks, 1);
}

// Reads references as object paths, as scene files write them.
class PathCodec : public engine::ReferenceCodec {
 public:
  // The test loads and never saves, so the encoding half gives back an empty value.
  nlohmann::json EncodeReference(engine::Object*) override { return nullptr; }
  // The value must be a JSON string, as get throws on other types. An unknown name gives null
  // together with an error text, which the loader is expected to collect.
  engine::Object* DecodeReference(const nlohmann::json& value, std::string& error) override {
    GameObject* object = GameObject::Find(value.get<std::string>());
    if (object == nullptr) error = "no object " + value.dump();
    return object;
  }
  nlohmann::json EncodeAsset(const std::shared_ptr<engine::Asset>&) override { return nullptr; }
  std::shared_ptr<engine::Asset> DecodeAsset(const nlohmann::json&, const std::type_info&, std::string& error) override {
    // An asset reference in the test data would therefore turn up as a load error.
    error = "no assets here";
    return nullptr;
  }
};

TEST_F(EventTest, ClickBindingsLoadFromTheDocumentedSceneFields) {
  int clicks = 0;
  auto* button = MakeButton("Gyro", {100, 100}, &clicks);
  auto* receiver = GameObject::Create("Controls")->AddComponent<Receiver>();
  auto* panel = GameObject::Create("Panel");
  // The layout the Button header documents for scene files.
  const auto fields = nlohmann::json::parse(R"({
      "interactable": true,
      "onClick": { "persistentCalls": [
        { "target": "Controls", "method": "SetMobileController", "argument": 1, "intArgument": 2 },
        { "target": "Controls", "method": "Active", "argument": 5, "objectArgument": "Panel" } ] } })");
  PathCodec codec;
  engine::JsonLoadVisitor load(fields, codec, "Gyro");
  button->Fields(load);
  // Comes after Fields(), because a key counts as unknown when no field has asked for it. A
  // misspelt name in the data would be reported here and not silently ignored.
  load.CheckUnknownFields();
  ASSERT_TRUE(load.Errors().empty()) << load.Errors().front();
  Frame();
  Tap("Gyro");
  EXPECT_EQ(receiver->ints, std::vector<int>{2});
  EXPECT_EQ(receiver->objects, std::vector<GameObject*>{panel});
}

TEST_F(EventTest, DriverDragsSlidersAndTypesLikeAPlayer) {
  auto* track = Element("Volume", nullptr, {100, 100}, {400, 40});
  auto* area = Element("Handle Slide Area", track, {0, 0}, {0, 0}, false);
  // The slide area stretches over the whole track, so the handle's centre can travel the full 400
  // pixels from 100 to 500.
  area->GetComponent<engine::RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
  auto* handle = Element("Handle", area, {0, 0}, {20, 0}, true, Vec2(0.f), Vec2(0.5f));
  auto* slider = track->AddComponent<engine::Slider>();
  slider->handleRect = handle->GetComponent<engine::RectTransform>();
  slider->direction = engine::SliderDirection::RightToLeft;
  // Set before the listener is added, so the starting value does not appear among the changes.
  // From right to left, 0.2 places the handle at 100 + 400 * 0.8 = 420.
  slider->SetValue(0.2f);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  auto* box = Element("Code", nullptr, {100, 300}, {300, 50});
  auto* field = box->AddComponent<engine::InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  Frame();

  ASSERT_TRUE(driver.DragSlider("Volume", 0.9f));
  EXPECT_NEAR(slider->value(), 0.9f, 1e-4f);
  ASSERT_FALSE(seen.empty());
  // The drag begins on the handle, so the first reported change must lie near the old 0.2 and not
  // near the target.
  EXPECT_NEAR(seen.front(), 0.2f, 0.15f) << "the press on the handle does not jump";
  EXPECT_NEAR(Centre(handle).x, 100 + 400 * 0.1f, 0.01f) << "right to left";

  ASSERT_TRUE(driver.Type("Code", "\u0633\u0644\u0627\u0645 99"));
  // One entry shows that the driver also ended the edit, and ended it once.
  EXPECT_EQ(ended, std::vector<std::string>{"\u0633\u0644\u0627\u0645 99"});
  // The driver reports a missing or unsuitable target by returning false, which lets a test check
  // for it.
  EXPECT_FALSE(driver.Tap("Nowhere"));
  EXPECT_FALSE(driver.Type("Volume", "x")) << "a slider takes no text";
}

TEST_F(EventTest, NonInteractableButtonIgnoresClicksAndShowsDisabled) {
  int clicks = 0;
  auto* button = MakeButton("Next", {100, 100}, &clicks);
  button->SetInteractable(false);
  Frame();
  Tap("Next");
  EXPECT_EQ(clicks, 0);
  // The disabled look goes into tint and leaves the image's own colour alone, so enabling the
  // button again has nothing to restore.
  EXPECT_EQ(button->GetComponent<engine::Image>()->tint, button->colors.disabledColor);
  EXPECT_EQ(button->GetComponent<engine::Image>()->color, engine::Color::White());
}

TEST_F(EventTest, CanvasGroupBlocksOrPassesPointers) {
  int clicks = 0;
  MakeButton("Start", {100, 100}, &clicks);
  // A full-screen panel drawn over the button.
  auto* cover = Element("Cover", nullptr, {0, 0}, {800, 600});
  Frame();
  EXPECT_FALSE(driver.Tap("Start")) << "the driver sees the cover on top";
  const Vec2 start = Centre(GameObject::Find("Start"));
  // Raw touches at the button's centre, since the driver refuses to tap something that is covered.
  Down(0, start);
  Up(0, start);
  EXPECT_EQ(clicks, 0) << "the cover takes the tap";

  auto* group = cover->AddComponent<engine::CanvasGroup>();
  // No frame runs between this change and the tap, so the hit test must read the group at the
  // moment of the press.
  group->blocksRaycasts = false;
  Tap("Start");
  EXPECT_EQ(clicks, 1) << "a non-blocking group lets it through";

  auto* buttonGroup = GameObject::Find("Start")->AddComponent<engine::CanvasGroup>();
  // The button can still be hit, as its group does block pointers, but it must not act on the
  // press.
  buttonGroup->interactable = false;
  Tap("Start");
  EXPECT_EQ(clicks, 1) << "a non-interactable group disables the button";
}

TEST_F(EventTest, EachFingerIsItsOwnPointer) {
  auto* gas = Element("Gas", nullptr, {600, 50}, {100, 100})->AddComponent<PointerProbe>();
  auto* brake = Element("Brake", nullptr, {50, 50}, {100, 100})->AddComponent<PointerProbe>();
  Frame();
  // The ids 3 and 7 are neither zero nor consecutive, so code that used them as small indices, or
  // followed just the first finger, would be caught.
  Down(3, Centre(&gas->gameObject()));
  Down(7, Centre(&brake->gameObject()));
  auto* events = engine::EventSystem::current();
  EXPECT_TRUE(events->IsPointerOverGameObject(3));
  EXPECT_TRUE(events->IsPointerOverGameObject(7));
  Up(7, Centre(&brake->gameObject()));
  // A lifted finger is over nothing any more, even though its last position was on the brake. That
  // is also why an exit follows the up in the sequences below.
  EXPECT_FALSE(events->IsPointerOverGameObject(7));
  EXPECT_TRUE(events->IsPointerOverGameObject(3)) << "the gas finger is still down";
  Up(3, Centre(&gas->gameObject()));
  EXPECT_EQ(gas->seen, (std::vector<std::string>{"enter 3", "down 3", "up 3", "exit 3"}));
  EXPECT_EQ(brake->seen, (std::vector<std::string>{"enter 7", "down 7", "up 7", "exit 7"}));
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventTest, DragStartsPastTheThresholdAndCarriesDeltas) {
  auto* area = Element("DragArea", nullptr, {0, 0}, {800, 600})->AddComponent<PointerProbe>();
  Frame();
  Down(1, {100, 100});
  Move(1, {104, 100});  // under the threshold
  Move(1, {130, 110});
  Move(1, {160, 120});
  Up(1, {160, 120});
  // The move that passes the threshold gives both the begin and the first drag. At the end, up
  // comes before end, and exit is last.
  EXPECT_EQ(area->seen, (std::vector<std::string>{"enter 1", "down 1", "begin 1", "drag 1", "drag 1", "up 1",
                                                  "end 1", "exit 1"}));
  // The drags add up to (26, 10) + (30, 10). The first delta counts from the previous move at x =
  // 104 and not from the press, so the 4 pixels spent below the threshold are not made up for.
  EXPECT_EQ(area->dragged, Vec2(56, 20));
}

TEST_F(EventTest, DraggingASliderSetsItsValue) {
  auto* track = Element("Volume", nullptr, {100, 100}, {400, 40});
  auto* fillArea = Element("Fill Area", track, {0, 0}, {0, 0}, false);
  fillArea->GetComponent<engine::RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
  auto* fill = Element("Fill", fillArea, {0, 0}, {0, 0});
  auto* slider = track->AddComponent<engine::Slider>();
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  Frame();
  // The left end of the track, where the value is 0 already, so this press reports no change. With
  // no handle to grab, the value follows the finger: (200 - 100) / 400 = 0.25, then (400 - 100) /
  // 400 = 0.75.
  Down(0, {100, 120});
  Move(0, {200, 120});
  Move(0, {400, 125});
  Up(0, {400, 125});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f}));
  // The fill's rectangle is measured after a new layout: 0.75 of 400 is 300.
  Frame();
  EXPECT_NEAR(ScreenRect(fill).width, 300, 0.01f) << "the fill follows the value";

  slider->SetMaxValue(8);
  slider->SetWholeNumbers(true);
  Down(0, {322, 120});
  Up(0, {322, 120});
  EXPECT_FLOAT_EQ(slider->value(), 4.f);  // 0.555 of 8 rounds to 4
}

TEST_F(EventTest, SettingASliderFromCodeFiresOnlyOnChange) {
  auto* slider = Element("Sensor", nullptr, {0, 0}, {200, 20})->AddComponent<engine::Slider>();
  slider->SetMaxValue(2);
  int fired = 0;
  slider->onValueChanged.AddListener([&](float) { ++fired; });
  slider->SetValue(0.3f);
  slider->SetValue(0.3f);
  // Cut to the maximum of 2, which still differs from 0.3 and so fires. The repeated 0.3 before it
  // does not, which makes two calls in all.
  slider->SetValue(5.f);
  EXPECT_EQ(fired, 2);
  EXPECT_FLOAT_EQ(slider->value(), 2.f);
  slider->SetValueWithoutNotify(1.f);
  EXPECT_EQ(fired, 2);
}

TEST_F(EventTest, TypingIntoAFieldShowsShapedPersian) {
  auto* box = Element("Name", nullptr, {100, 300}, {300, 50});
  auto* label = Element("Label", box, {0, 0}, {300, 50}, false)->AddComponent<engine::Text>();
  // The label covers the whole field and would otherwise be on top for the tap.
  label->raycastTarget = false;
  auto* field = box->AddComponent<engine::InputField>();
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  Frame();
  auto* events = engine::EventSystem::current();
  // Text sent while no field has the focus must be dropped, not kept for the next one.
  events->SubmitText("x");
  EXPECT_EQ(field->text(), "") << "not focused yet";

  Tap("Name");
  ASSERT_TRUE(field->isFocused());
  events->SubmitText("\u0628\u0628");  // two behs typed in logical order
  EXPECT_EQ(label->text(), engine::ShapeForDisplay(std::string("\u0628\u0628")));
  // The display form is in visual order from left to right: the final shape of the letter comes
  // first and its initial shape last. The field's own text stays in the order it was typed.
  EXPECT_EQ(label->text(), "\uFE90\uFE91");
  events->SubmitText("abcdef");
  // The limit counts characters, not bytes: two Persian letters of two bytes each plus abc make
  // five characters in seven bytes.
  EXPECT_EQ(field->text(), "\u0628\u0628abc") << "cut at five characters";
  // Removes the c. Return then ends the edit with what is left.
  input().Push(engine::InputEvent::Key(engine::KeyCode::Backspace, true));
  Frame();
  input().Push(engine::InputEvent::Key(engine::KeyCode::Backspace, false));
  input().Push(engine::InputEvent::Key(engine::KeyCode::Return, true));
  Frame();
  EXPECT_EQ(ended, std::vector<std::string>{"\u0628\u0628ab"});
  EXPECT_FALSE(field->isFocused());
}

TEST_F(EventTest, PressingElsewhereEndsTheEdit) {
  auto* field = Element("Code", nullptr, {100, 300}, {300, 50})->AddComponent<engine::InputField>();
  // A plain image that handles no presses, which shows that any press outside the field ends the
  // edit, not just one on another control.
  Element("Elsewhere", nullptr, {100, 100}, {100, 100});
  int ended = 0;
  field->onEndEdit.AddListener([&](const std::string&) { ++ended; });
  Frame();
  Tap("Code");
  Tap("Elsewhere");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(field->isFocused());
}

TEST_F(EventTest, TogglesInAGroupAreExclusive) {
  auto* group = canvasObject->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The options start at 100, 250 and 400 and are 100 wide, so a tap hits exactly one.
    auto* toggle = Element("Option" + std::to_string(i), nullptr, {100.f + 150 * i, 100}, {100, 50})
                       ->AddComponent<engine::Toggle>();
    // Set before joining, so the group starts with one option on and no listener is told.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    toggles.push_back(toggle);
  }
  std::vector<bool> second;
  toggles[1]->onValueChanged.AddListener([&](bool on) { second.push_back(on); });
  Frame();
  Tap("Option1");
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  Tap("Option1");
  EXPECT_TRUE(toggles[1]->isOn()) << "the group keeps one on";
  Tap("Option2");
  // True came from the first tap and false from choosing the third option. The repeated tap in
  // between left it on and must not have reported anything.
  EXPECT_EQ(second, (std::vector<bool>{true, false}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<engine::Toggle*>{toggles[2]});
}

TEST_F(EventTest, ScrollbarFollowsItsHandle) {
  auto* bar = Element("Throttle", nullptr, {100, 100}, {40, 400});
  auto* area = Element("Sliding Area", bar, {0, 0}, {0, 0}, false);
  area->GetComponent<engine::RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
  // Made without a size: the scrollbar gives the handle its share of the track from SetSize.
  auto* handle = Element("Handle", area, {0, 0}, {0, 0});
  auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
  scrollbar->handleRect = handle->GetComponent<engine::RectTransform>();
  scrollbar->direction = engine::ScrollbarDirection::BottomToTop;
  // A fifth of the 400 high track makes the handle 80 high and leaves 320 for it to travel.
  scrollbar->SetSize(0.2f);
  Frame();
  // The middle of the handle, which spans 100 to 180 at value 0. Moving up by 160 out of 320 gives
  // 0.5, and the handle's lower edge comes to 100 + 160 = 260.
  Down(0, {120, 140});
  Move(0, {120, 300});
  Up(0, {120, 300});
  EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-4f);
  Frame();
  EXPECT_NEAR(ScreenRect(handle).y, 260, 0.01f);
  EXPECT_NEAR(ScreenRect(handle).height, 80, 0.01f);
}

TEST_F(EventTest, ScrollViewDragsClampsAndCentresAnItem) {
  auto* view = Element("Cars", nullptr, {100, 100}, {200, 100});
  auto* content = Element("Content", view, {0, 0}, {1000, 100}, false);
  std::vector<GameObject*> items;
  for (int i = 0; i < 10; ++i) {
    items.push_back(Element("Car" + std::to_string(i), content, {100.f * i, 0}, {100, 100}));
  }
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content->GetComponent<engine::RectTransform>();
  // Drags upward are ignored from here on: the finger rises by 20 below and the content must not.
  scroll->vertical = false;
  Frame();
  Down(0, {250, 150});
  Move(0, {200, 160});
  Move(0, {150, 170});
  Up(0, {150, 170});
  EXPECT_NEAR(ScreenRect(content).x, 0, 0.01f) << "moved 100 left, not up";
  EXPECT_NEAR(ScreenRect(content).y, 100, 0.01f);
  // The item's centre is 550 into the content and the middle of the view is at 200, so the content
  // moves to 200 - 550 = -350. That is within its range, from 100 at the start to -700 at the end.
  scroll->CenterOn(*items[5]->GetComponent<engine::RectTransform>());
  EXPECT_NEAR(Centre(items[5]).x, 200, 0.01f);
  // Centring would need 200 - 950 = -750, which is past the end, so the content stops at -700 with
  // its right edge on the view's, at 300.
  scroll->CenterOn(*items[9]->GetComponent<engine::RectTransform>());
  EXPECT_NEAR(ScreenRect(content).x + 1000, 300, 0.01f) << "clamped at the end";
  EXPECT_NEAR(scroll->normalizedPosition().x, 1.f, 1e-4f);
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(ScreenRect(content).x, 100, 0.01f);
}

TEST_F(EventTest, DropdownOpensAndChoosesAnItem) {
  auto* box = Element("Controller", nullptr, {100, 400}, {200, 40});
  auto* caption = Element("Caption", box, {0, 0}, {200, 40}, false)->AddComponent<engine::Text>();
  caption->raycastTarget = false;
  // With its pivot at the upper left, the list hangs down from the lower left corner of the box.
  // It starts with no height.
  auto* list = Element("Template", box, {0, 0}, {200, 0}, true, {0, 0}, {0, 1});
  auto* dropdown = box->AddComponent<engine::Dropdown>();
  dropdown->options = {"Touch", "Gyro", "Wheel", "Joystick"};
  dropdown->captionText = caption;
  dropdown->listTemplate = list->GetComponent<engine::RectTransform>();
  // Needed after the options and the caption are set, since it writes the current option into the
  // caption. It reports no change, as the list of choices below shows.
  dropdown->RefreshShownValue();
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  Frame();
  EXPECT_EQ(caption->text(), "Touch");
  EXPECT_FALSE(dropdown->IsExpanded());
  Tap("Controller");
  ASSERT_TRUE(dropdown->IsExpanded());
  // The items have just been made and need a layout before one can be hit by position.
  Frame();
  // Items are named by their index, so this is the third option, Wheel.
  Tap("Item 2");
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Wheel");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(chosen, std::vector<int>{2});
  // The highest index is 3, so 9 is cut to the last option.
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->value(), 3) << "kept within the options";
}

}  // namespace

TEST_F(EventTest, SteeringWheelTurnsWithTheFingerAndComesBackWhenLetGo) {
  // Centred pivot: the element turns about its centre.
  auto* object = Element("Wheel", nullptr, {400, 300}, {200, 200}, true, Vec2(0.f), Vec2(0.5f));
  auto* wheel = object->AddComponent<engine::SteeringWheelWidget>();  // returns at 400 degrees a second
  Frame();
  const Vec2 centre = Centre(object);
  // A quarter turn clockwise on screen: from the right of the centre to below it.
  Down(0, centre + Vec2(80, 0));
  // Halfway round: about 80.6 from the centre, at 45 degrees below the horizontal. The turn is
  // built up from the angle between one position and the next.
  Move(0, centre + Vec2(57, -57));
  Move(0, centre + Vec2(0, -80));
  EXPECT_TRUE(wheel->Pressed());
  EXPECT_NEAR(wheel->wheelAngle(), 90.f, 0.5f);
  // Turning by 90 degrees clockwise sends the right-hand direction straight down, to (0, -1).
  const engine::Vec3 right = object->transform().LocalRotation() * engine::Vec3(1, 0, 0);
  EXPECT_NEAR(right.y, -1.f, 0.01f) << "the element turns clockwise on screen";
  Up(0, centre + Vec2(0, -80));
  EXPECT_FALSE(wheel->Pressed());
  // At 400 degrees a second, 0.1 s takes off 40 and leaves about 50. The bounds leave room for a
  // frame more or less.
  runtime().RunSeconds(0.1f, kFrame);
  EXPECT_GT(wheel->wheelAngle(), 35.f) << "on its way back";
  EXPECT_LT(wheel->wheelAngle(), 55.f) << "on its way back";
  // Another 80 degrees would carry it past straight, so it must stop at exactly 0 and not swing to
  // the other side.
  runtime().RunSeconds(0.2f, kFrame);
  EXPECT_EQ(wheel->wheelAngle(), 0.f) << "straight again";
  Down(0, centre + Vec2(80, 0));
  Move(0, centre + Vec2(0, 80));
  EXPECT_LT(wheel->wheelAngle(), 0.f) << "counter-clockwise steers left";
  // The finger is still down and no release is sent. Hiding the wheel must let go of it by itself,
  // or it would stay turned and pressed when shown again.
  object->SetActive(false);
  EXPECT_FALSE(wheel->Pressed());
  EXPECT_EQ(wheel->wheelAngle(), 0.f) << "a hidden wheel is let go and straight";
}
