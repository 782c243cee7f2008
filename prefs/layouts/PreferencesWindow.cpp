// The Preferences window: a tab panel with the General, Political and Language
// pages, and the hidden Israel/Palestine pair. Generated data, in creation order.

#include "prefs/layouts/layouts.h"

namespace {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

// Window frame, 497 by 247, not resizable, with a minimize button and a close button but no
// maximize button. MinWidth/MinHeight 64 and MaxWidth/MaxHeight 32000 bound a resize that
// Resizeable false already turns off. A control shows only where its rectangle falls inside this
// 497 by 247 area.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Placement, 0), I(Prop::Width, 497), I(Prop::Height, 247), I(Prop::MinWidth, 64),
    I(Prop::MinHeight, 64), I(Prop::MaxWidth, 32000), I(Prop::MaxHeight, 32000),
    I(Prop::Frame, 0), B(Prop::Composite, false), B(Prop::HasBackColor, false),
    C(Prop::BackColor, 255, 255, 255), S(Prop::Title, "Preferences"), B(Prop::Visible, true),
    B(Prop::FullScreen, false), B(Prop::MenuBarVisible, true), B(Prop::CloseButton, true),
    B(Prop::Resizeable, false), B(Prop::LiveResize, false), B(Prop::MaximizeButton, false),
    B(Prop::MinimizeButton, true), I(Prop::MacProcID, 0),
};

// The tab panel spans 20..475 across and 7..227 down, leaving 22 pixels to the window's right edge
// and 20 below it. TabDefinition lists its three pages separated by carriage returns. The controls
// below choose a page with TabPanelIndex 1 (General), 2 (Political) or 3 (Language), in that
// order, and Value 0 opens on the first. Its empty InitialParent and TabPanelIndex 0 put the panel
// directly in the window.
constexpr fw::LayoutEntry kTabPanel1[] = {
    S(Prop::Name, "TabPanel1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 20),
    I(Prop::Top, 7), I(Prop::Width, 455), I(Prop::Height, 220), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, ""), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::TabDefinition, "General\rPolitical\rLanguage"), B(Prop::SmallTabs, false),
    I(Prop::Value, 0), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// LanguageButton is a control array: each record repeats the name, and the members differ only by
// Index. That Index follows the order of PreferencesFlagPictures (1 is lang_France.gif). Button 1
// opens the second row of the Language page at (36, 119), with LanCanvas 1 at (66, 115) and the
// caption Français at (62, 146) below. Its Caption is a single space, so the visible words come
// from the StaticText.
constexpr fw::LayoutEntry kLanguageButton_1[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 1), I(Prop::Left, 36), I(Prop::Top, 119),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 0),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Index 2, Deutsch (lang_Germany.gif), in the second row's second column. Its left 124 matches
// button 3 above it, but its top 118 is one pixel higher than the 119 of the other second-row
// buttons. TabIndex runs 0, 1, 2 over buttons 1, 2, 3 because it follows record order, not Index
// or screen position.
constexpr fw::LayoutEntry kLanguageButton_2[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 2), I(Prop::Left, 124), I(Prop::Top, 118),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 1),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Index 3, Italiano, in the first row's second column, at top 55 like every first-row button. Its
// canvas 3 is at (154, 51) and its caption at (154, 83), 28 pixels below the button's top.
constexpr fw::LayoutEntry kLanguageButton_3[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 3), I(Prop::Left, 124), I(Prop::Top, 55),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 2),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// On the General page (TabPanelIndex 1), under the sound check box: top 117 against CheckBox2's
// 93, with the same left of 144. Visible false means it is created but not shown when the window
// opens. Value false and State 0 give it the same unticked start as CheckBox2.
constexpr fw::LayoutEntry kCheckBox1[] = {
    S(Prop::Name, "CheckBox1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 144),
    I(Prop::Top, 117), I(Prop::Width, 318), I(Prop::Height, 19), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 3), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Enable Toolbar"),
    I(Prop::State, 0), B(Prop::Value, false), S(Prop::DataSource, ""), S(Prop::DataField, ""),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// The General page's shown option, 27 pixels under the Options heading (StaticText15 at top 66).
// At 216 wide it is narrower than CheckBox1's 318. It starts unticked (Value false, State 0).
constexpr fw::LayoutEntry kCheckBox2[] = {
    S(Prop::Name, "CheckBox2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 144),
    I(Prop::Top, 93), I(Prop::Width, 216), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 4), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Caption, "Enable Sound Effects"), I(Prop::State, 0), B(Prop::Value, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Index 5, Dansk, in the first row's fourth column at left 297. Read left to right, the first row
// holds indices 0, 3, 6, 5, 4, so screen order is not index order.
constexpr fw::LayoutEntry kLanguageButton_5[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 5), I(Prop::Left, 297), I(Prop::Top, 55),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 5),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Canvas 5, beside button 5: 28 pixels right of the button's left (325 against 297) and 3 above
// its top. At 30 wide it is narrower than the usual 39. Like every canvas here it has AcceptFocus
// and AcceptTabs false, though it carries TabStop true and a TabIndex.
constexpr fw::LayoutEntry kLanCanvas_5[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 5), I(Prop::Left, 325), I(Prop::Top, 52),
    I(Prop::Width, 30), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 6),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Canvas 1, for Français, 30 pixels right of button 1 and 4 above it. The second row's canvases
// share top 115, below the first row's tops of 50..52.
constexpr fw::LayoutEntry kLanCanvas_1[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 1), I(Prop::Left, 66), I(Prop::Top, 115),
    I(Prop::Width, 39), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 7),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Canvas 2, for Deutsch, 28 right of button 2. The five canvas records from here back to canvas 5
// come before any caption in kControls, so their TabIndex values 6..10 precede the captions'
// 11..15.
constexpr fw::LayoutEntry kLanCanvas_2[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 2), I(Prop::Left, 152), I(Prop::Top, 115),
    I(Prop::Width, 39), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 8),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Canvas 3, for Italiano: 39 by 25 at (154, 51), so it ends at 76, seven pixels above the caption
// line at 83.
constexpr fw::LayoutEntry kLanCanvas_3[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 3), I(Prop::Left, 154), I(Prop::Top, 51),
    I(Prop::Width, 39), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 9),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Canvas 0, for English. At 50 wide it is the widest canvas, spanning 64 to 114, and it still ends
// 10 pixels short of column two's buttons at 124.
constexpr fw::LayoutEntry kLanCanvas_0[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 0), I(Prop::Left, 64), I(Prop::Top, 51),
    I(Prop::Width, 50), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 10),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Caption of index 0, in the first row's caption line (top 83). Like every language caption here
// it is single-line, not selectable and black (TextColor 0, 0, 0). Captions are not an array: each
// has its own name and kNoIndex, and the numbers in StaticText1..17 do not follow the language
// indices.
constexpr fw::LayoutEntry kStaticText1[] = {
    S(Prop::Name, "StaticText1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 65),
    I(Prop::Top, 83), I(Prop::Width, 49), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 11), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "English"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Français, at (62, 146) in the second row's caption line, 27 pixels under its button's top of
// 119.
constexpr fw::LayoutEntry kStaticText2[] = {
    S(Prop::Name, "StaticText2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 62),
    I(Prop::Top, 146), I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 12), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Français"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Italiano, under button 3. Its left of 154 matches canvas 3's left exactly, while the English
// caption sits one pixel right of its canvas (65 against 64).
constexpr fw::LayoutEntry kStaticText4[] = {
    S(Prop::Name, "StaticText4"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 154),
    I(Prop::Top, 83), I(Prop::Width, 48), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 13), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Italiano"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Deutsch, under button 2; its left of 149 is three pixels left of canvas 2 at 152.
constexpr fw::LayoutEntry kStaticText7[] = {
    S(Prop::Name, "StaticText7"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 149),
    I(Prop::Top, 146), I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 14), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Deutsch"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Dansk, 38 wide at (324, 83), under canvas 5 at 325.
constexpr fw::LayoutEntry kStaticText8[] = {
    S(Prop::Name, "StaticText8"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 324),
    I(Prop::Top, 83), I(Prop::Width, 38), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 15), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Dansk"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 0, English (lang_Australia.gif in PreferencesFlagPictures), top-left at (36, 55). It is
// the only LanguageButton whose Value starts true and the only one whose Caption is empty rather
// than a space. Its TabIndex is 16, after the General page's check boxes, because its record comes
// later in kControls.
constexpr fw::LayoutEntry kLanguageButton_0[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 0), I(Prop::Left, 36), I(Prop::Top, 55),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 16),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, ""), B(Prop::Value, true),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Index 8, Norsk, in the second row at left 296, one pixel left of button 5 above it at 297.
constexpr fw::LayoutEntry kLanguageButton_8[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 8), I(Prop::Left, 296), I(Prop::Top, 119),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 17),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Canvas 8, 33 wide like canvas 9, at (325, 115), the same left as canvas 5 above it.
constexpr fw::LayoutEntry kLanCanvas_8[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 8), I(Prop::Left, 325), I(Prop::Top, 115),
    I(Prop::Width, 33), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 18),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Norsk, at (324, 146), straight under Dansk at (324, 83).
constexpr fw::LayoutEntry kStaticText13[] = {
    S(Prop::Name, "StaticText13"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 324),
    I(Prop::Top, 146), I(Prop::Width, 39), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 19), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Norsk"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 9, the Chinese caption's button (lang_China.gif), ends the second row at left 375, one
// pixel left of button 4 above it.
constexpr fw::LayoutEntry kLanguageButton_9[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 9), I(Prop::Left, 375), I(Prop::Top, 119),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 20),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Canvas 9 at (404, 115). At 33 wide it ends at 437, inside the tab panel's right edge at 475.
constexpr fw::LayoutEntry kLanCanvas_9[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 9), I(Prop::Left, 404), I(Prop::Top, 115),
    I(Prop::Width, 33), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 21),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Chinese caption, 60 wide from 395 to 455, enough for the two forms of the name around the slash.
// It starts nine pixels left of canvas 9.
constexpr fw::LayoutEntry kStaticText12[] = {
    S(Prop::Name, "StaticText12"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 395),
    I(Prop::Top, 146), I(Prop::Width, 60), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 22), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "官話/官话"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 4, 日本語 (lang_Japan.gif), ends the first row at left 376, so the fifth column sits at 375
// or 376 across the two rows.
constexpr fw::LayoutEntry kLanguageButton_4[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 4), I(Prop::Left, 376), I(Prop::Top, 55),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 23),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Canvas 4 at (402, 50), 39 by 26: one pixel higher and one taller than the usual 25, so it ends
// at 76 like canvas 3.
constexpr fw::LayoutEntry kLanCanvas_4[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 4), I(Prop::Left, 402), I(Prop::Top, 50),
    I(Prop::Width, 39), I(Prop::Height, 26), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 24),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// 日本語, at (402, 83), aligned with canvas 4's left.
constexpr fw::LayoutEntry kStaticText5[] = {
    S(Prop::Name, "StaticText5"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 402),
    I(Prop::Top, 83), I(Prop::Width, 38), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 25), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "日本語"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 6, Nederlands, in the first row at left 210. Button 7 below it is at 212, so the third
// column is off by two pixels.
constexpr fw::LayoutEntry kLanguageButton_6[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 6), I(Prop::Left, 210), I(Prop::Top, 55),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 26),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Index 7, Español, in the second row's third column at (212, 119).
constexpr fw::LayoutEntry kLanguageButton_7[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 7), I(Prop::Left, 212), I(Prop::Top, 119),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 27),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Canvas 6 at (236, 51), 26 pixels right of button 6.
constexpr fw::LayoutEntry kLanCanvas_6[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 6), I(Prop::Left, 236), I(Prop::Top, 51),
    I(Prop::Width, 39), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 28),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Canvas 7 at (238, 115), 26 right of button 7, the same offset as the pair above.
constexpr fw::LayoutEntry kLanCanvas_7[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 7), I(Prop::Left, 238), I(Prop::Top, 115),
    I(Prop::Width, 39), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 29),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Español, at (236, 146), aligned with canvas 6 in the row above rather than with canvas 7 at 238.
constexpr fw::LayoutEntry kStaticText3[] = {
    S(Prop::Name, "StaticText3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 236),
    I(Prop::Top, 146), I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 30), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Español"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Nederlands. At 72 wide it is the widest first-row caption; from 220 it ends at 292, five pixels
// short of button 5 at 297.
constexpr fw::LayoutEntry kStaticText6[] = {
    S(Prop::Name, "StaticText6"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 220),
    I(Prop::Top, 83), I(Prop::Width, 72), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 31), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Nederlands"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// First box of the Political page (TabPanelIndex 2), 123 by 63 at (114, 101). It holds the
// Burma/Myanmar pair, whose records follow it and name it as InitialParent. A group box has no
// TabStop entry, and its empty Caption leaves the pair labelled only by StaticText14 above.
constexpr fw::LayoutEntry kGroupBox1[] = {
    S(Prop::Name, "GroupBox1"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 114),
    I(Prop::Top, 101), I(Prop::Width, 123), I(Prop::Height, 63), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 32), I(Prop::TabPanelIndex, 2), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// RadioButton1 is a second control array spread over three boxes; Index 0 and 1 form the
// Burma/Myanmar pair. Left 125 and top 109 use the same frame as the box's own (114, 101), which
// puts the button 11 and 8 pixels inside the box's corner. TabIndex restarts at 0 inside each box.
// Value true makes Burma the pair's starting choice.
constexpr fw::LayoutEntry kRadioButton1_0[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, 0), I(Prop::Left, 125), I(Prop::Top, 109),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "GroupBox1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Burma"),
    B(Prop::Value, true), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// Myanmar, 26 pixels below Burma (135 against 109). Its bottom at 155 stays inside GroupBox1,
// which ends at 164.
constexpr fw::LayoutEntry kRadioButton1_1[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, 1), I(Prop::Left, 125), I(Prop::Top, 135),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "GroupBox1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Myanmar"),
    B(Prop::Value, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// Second Political box at (261, 101), 147 pixels right of GroupBox1 and the same size. Its
// TabIndex 33 follows GroupBox1's 32 directly, since the other box, GroupBox2, sits in the window
// rather than the panel.
constexpr fw::LayoutEntry kGroupBox3[] = {
    S(Prop::Name, "GroupBox3"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 261),
    I(Prop::Top, 101), I(Prop::Width, 123), I(Prop::Height, 63), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 33), I(Prop::TabPanelIndex, 2), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Index 4 of the same RadioButton1 array, in another box: the indices skip 2 and 3, which belong
// to GroupBox2's pair. It stands 11 and 8 pixels inside GroupBox3's corner, as Burma does in
// GroupBox1, and starts with Value true.
constexpr fw::LayoutEntry kRadioButton1_4[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, 4), I(Prop::Left, 272), I(Prop::Top, 109),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "GroupBox3"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "Sea of Japan"),
    B(Prop::Value, true), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// East Sea, 26 pixels below Sea of Japan, starting with Value false.
constexpr fw::LayoutEntry kRadioButton1_5[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, 5), I(Prop::Left, 272), I(Prop::Top, 135),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "GroupBox3"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Caption, "East Sea"),
    B(Prop::Value, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// Heading of the Political page, 353 by 35 from (88, 49). Multiline true lets its two sentences
// wrap within the 35 pixels, ending at 84, above both boxes at 101.
constexpr fw::LayoutEntry kStaticText14[] = {
    S(Prop::Name, "StaticText14"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 88),
    I(Prop::Top, 49), I(Prop::Width, 353), I(Prop::Height, 35), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 34), I(Prop::TabPanelIndex, 2), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true),
    S(Prop::Text, "You can choose your preferred titles for the following places below. The official UN recognised names are on by default."),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, true),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Heading of the General page at (144, 66), above CheckBox2 at 93, and the only control here with
// Bold true. Its ControlRecord carries 0 in the third field, where every other StaticText record
// carries 12.
constexpr fw::LayoutEntry kStaticText15[] = {
    S(Prop::Name, "StaticText15"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 144),
    I(Prop::Top, 66), I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 35), I(Prop::TabPanelIndex, 1), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Options"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, true), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Index 10, Русский, opens a third row at (36, 179), 60 pixels below the second row's 119 and
// under button 1.
constexpr fw::LayoutEntry kLanguageButton_10[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 10), I(Prop::Left, 36), I(Prop::Top, 179),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 36),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Русский, at (62, 206) in the third caption line. From 206 it ends at 226, just inside the tab
// panel's bottom at 227.
constexpr fw::LayoutEntry kStaticText16[] = {
    S(Prop::Name, "StaticText16"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 62),
    I(Prop::Top, 206), I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 37), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Русский"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Canvas 10 at (66, 175), straight under canvas 1.
constexpr fw::LayoutEntry kLanCanvas_10[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 10), I(Prop::Left, 66), I(Prop::Top, 175),
    I(Prop::Width, 39), I(Prop::Height, 25), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 38),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// Index 11, Svenska (Lang_Swedish.jpg), at (124, 179). It is the last entry of
// PreferencesFlagPictures, whose 12 entries cover indices 0..11.
constexpr fw::LayoutEntry kLanguageButton_11[] = {
    S(Prop::Name, "LanguageButton"), I(Prop::Index, 11), I(Prop::Left, 124), I(Prop::Top, 179),
    I(Prop::Width, 18), I(Prop::Height, 18), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 39),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), S(Prop::Caption, " "), B(Prop::Value, false),
    S(Prop::TextFont, "System"), B(Prop::Bold, false), B(Prop::Italic, false),
    B(Prop::Underline, false),
};

// Svenska, at (149, 206), straight under Deutsch at 149.
constexpr fw::LayoutEntry kStaticText17[] = {
    S(Prop::Name, "StaticText17"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 149),
    I(Prop::Top, 206), I(Prop::Width, 50), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 40), I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true),
    S(Prop::InitialParent, "TabPanel1"), B(Prop::Visible, true), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, true), S(Prop::Text, "Svenska"),
    I(Prop::TextAlign, 0), C(Prop::TextColor, 0, 0, 0), B(Prop::Multiline, false),
    B(Prop::Selectable, false), B(Prop::Transparent, false), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
    S(Prop::DataSource, ""), S(Prop::DataField, ""),
};

// Canvas 11, 27 high, the tallest canvas, ending at 202.
constexpr fw::LayoutEntry kLanCanvas_11[] = {
    S(Prop::Name, "LanCanvas"), I(Prop::Index, 11), I(Prop::Left, 152), I(Prop::Top, 175),
    I(Prop::Width, 39), I(Prop::Height, 27), B(Prop::LockLeft, false), B(Prop::LockTop, false),
    B(Prop::LockRight, false), B(Prop::LockBottom, false), I(Prop::TabIndex, 41),
    I(Prop::TabPanelIndex, 3), B(Prop::TabStop, true), S(Prop::InitialParent, "TabPanel1"),
    B(Prop::Visible, true), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, true), B(Prop::UseFocusRing, true), B(Prop::AcceptFocus, false),
    B(Prop::AcceptTabs, false), B(Prop::DoubleBuffer, false), B(Prop::EraseBackground, true),
};

// The Israel/Palestine box is not on the tab panel: its empty InitialParent and TabPanelIndex 0
// put it in the window itself, with TabIndex 1 after TabPanel1. At (466, 358) it lies outside the
// window's 497 by 247 area. It is also created with Visible and Enabled false, so as laid out it
// neither shows nor responds.
constexpr fw::LayoutEntry kGroupBox2[] = {
    S(Prop::Name, "GroupBox2"), I(Prop::Index, fw::kNoIndex), I(Prop::Left, 466),
    I(Prop::Top, 358), I(Prop::Width, 123), I(Prop::Height, 63), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), S(Prop::InitialParent, ""),
    B(Prop::Visible, false), S(Prop::HelpTag, ""), B(Prop::AutoDeactivate, true),
    B(Prop::Enabled, false), S(Prop::Caption, ""), S(Prop::TextFont, "System"),
    B(Prop::Bold, false), B(Prop::Italic, false), B(Prop::Underline, false),
};

// Index 2 of RadioButton1, Israel, 11 and 8 pixels inside GroupBox2's corner like the first button
// of each other pair. It is hidden and disabled with its box, and it starts with Value true.
constexpr fw::LayoutEntry kRadioButton1_2[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, 2), I(Prop::Left, 477), I(Prop::Top, 366),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 0), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "GroupBox2"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), S(Prop::Caption, "Israel"),
    B(Prop::Value, true), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// Palestine, at left 478, one pixel right of Israel's 477, and top 392, 26 below it.
constexpr fw::LayoutEntry kRadioButton1_3[] = {
    S(Prop::Name, "RadioButton1"), I(Prop::Index, 3), I(Prop::Left, 478), I(Prop::Top, 392),
    I(Prop::Width, 100), I(Prop::Height, 20), B(Prop::LockLeft, false),
    B(Prop::LockTop, false), B(Prop::LockRight, false), B(Prop::LockBottom, false),
    I(Prop::TabIndex, 1), I(Prop::TabPanelIndex, 0), B(Prop::TabStop, true),
    S(Prop::InitialParent, "GroupBox2"), B(Prop::Visible, false), S(Prop::HelpTag, ""),
    B(Prop::AutoDeactivate, true), B(Prop::Enabled, false), S(Prop::Caption, "Palestine"),
    B(Prop::Value, false), S(Prop::TextFont, "System"), B(Prop::Bold, false),
    B(Prop::Italic, false), B(Prop::Underline, false),
};

// One record per control, 50 in all, each giving a kind, a name, a third number (12 or 0) and the
// property list. The name is the array name for LanguageButton, LanCanvas and RadioButton1, whose
// members are told apart only by the Index in their lists; for the other controls it is the kind's
// own name. Each GroupBox record comes before the RadioButton1 records that name it as
// InitialParent, and TabPanel1 comes before every control placed in it.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::TabPanel, "TabPanel", 12, kTabPanel1},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_1},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_2},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_3},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCheckBox1},
    {fw::ControlKind::CheckBox, "CheckBox", 12, kCheckBox2},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_5},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_5},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_1},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_2},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_3},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_0},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText1},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText2},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText4},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText7},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText8},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_0},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_8},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_8},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText13},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_9},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_9},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText12},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_4},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_4},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText5},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_6},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_7},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_6},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_7},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText3},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText6},
    {fw::ControlKind::GroupBox, "GroupBox", 0, kGroupBox1},
    {fw::ControlKind::RadioButton, "RadioButton1", 0, kRadioButton1_0},
    {fw::ControlKind::RadioButton, "RadioButton1", 0, kRadioButton1_1},
    {fw::ControlKind::GroupBox, "GroupBox", 0, kGroupBox3},
    {fw::ControlKind::RadioButton, "RadioButton1", 0, kRadioButton1_4},
    {fw::ControlKind::RadioButton, "RadioButton1", 0, kRadioButton1_5},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText14},
    {fw::ControlKind::StaticText, "StaticText", 0, kStaticText15},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_10},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText16},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_10},
    {fw::ControlKind::RadioButton, "LanguageButton", 12, kLanguageButton_11},
    {fw::ControlKind::StaticText, "StaticText", 12, kStaticText17},
    {fw::ControlKind::Canvas, "LanCanvas", 0, kLanCanvas_11},
    {fw::ControlKind::GroupBox, "GroupBox", 0, kGroupBox2},
    {fw::ControlKind::RadioButton, "RadioButton1", 0, kRadioButton1_2},
    {fw::ControlKind::RadioButton, "RadioButton1", 0, kRadioButton1_3},
};

}  // namespace

namespace layouts {

// Pairs the frame properties with the 50 control records; the layouts namespace also holds
// PreferencesFlagPictures, whose order the LanguageButton indices follow.
const fw::WindowLayout PreferencesWindow{kWindow, kControls};

}  // namespace layouts
