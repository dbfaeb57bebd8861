/*
 * Builds the nested maps of colours, sizes, glyphs and picture URLs that QML reads, and keeps them
 * in step with the layout factors and the language. The constructor fills the fixed tables once
 * and then runs the rebuild methods; later a factor change goes through onFactorsChanged and a
 * language change through setCurrentLanguage. A rebuild makes its whole map afresh, compares it
 * with the stored one, and only when they differ stores it, drops the cached QML value and
 * signals. QML's reads go through exported, which makes that value at the first read after a
 * change.
 */
#include "uikit/style.h"

#include "uikit/blocksizes.h"
#include "uikit/fontloader.h"
#include "uikit/layoutsystem.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// These strings are set up during static initialisation, so a Style must not be created by another
// file's static object, which could run first and find them empty.
const QString kIconFolder = u"qrc:/plunioapp/qml/app/Layout/Components/Style/images/icons/"_s;
const QString kImageFolder = u"qrc:/plunioapp/qml/app/Layout/Components/Style/images/"_s;

// The two themes differ only in color14 and color19, so these come in as arguments. Qt reads eight
// digits as #AARRGGBB: castle's color19 "#00FFC700" has alpha 00 and is fully transparent,
// forest's "#4944F0AA" has alpha 0x49, 73 of 255, about 29 per cent.
QVariantMap colourTable(const QString &color14, const QString &color19)
{
    const char *const entries[][2] = {
        {"color0", "#000000"},  {"color1", "#2F3D5A"},  {"color2", "#15171C"},
        {"color3", "#FFFFFF"},  {"color4", "#FFFFFF"},  {"color5", "#3054AD"},
        {"color6", "#5A2F44"},  {"color7", "#4EB9C8"},  {"color8", "#C6C84E"},
        {"color9", "#4EC862"},  {"color10", "#5A2F44"}, {"color11", "#C86B4E"},
        {"color12", "#537ADA"}, {"color13", "#506388"}, {"color15", "#6D9CFF"},
        {"color16", "#B54C7E"}, {"color17", "#8C8C8C"}, {"color18", "#242933"},
        {"color20", "#C6B198"}, {"color21", "#4D0025"}, {"shadow", "#C4C4C4"},
        {"blockSelected", "#FFFFFF"},
    };
    QVariantMap table;
    for (const auto &slot : entries)
        table.insert(QString::fromLatin1(slot[0]), QString::fromLatin1(slot[1]));
    table.insert(u"color14"_s, color14);
    table.insert(u"color19"_s, color19);
    return table;
}

QVariantMap theme(const QString &name, const QVariantMap &colours)
{
    return {{u"name"_s, name}, {u"colors"_s, colours}};
}

// A group of URLs: key -> folder + file.
QVariantMap urls(const QString &folder, std::initializer_list<std::pair<const char *, const char *>> entries)
{
    QVariantMap group;
    for (const auto &[key, file] : entries)
        group.insert(QString::fromLatin1(key), folder + QString::fromLatin1(file));
    return group;
}

QVariantMap shadowSettings(bool withSamples)
{
    QVariantMap s{{u"cached"_s, true},        {u"visible"_s, true},
                  {u"enabled"_s, true},       {u"color"_s, u"#C4C4C4"_s},
                  {u"opacity"_s, 0.5},        {u"transparentBorder"_s, true},
                  {u"horizontalOffset"_s, 2}, {u"verticalOffset"_s, 2}};
    // Only shadow_normal gets this entry; in shadow_loop the key is absent, so QML reads undefined
    // there and not 0.
    if (withSamples)
        s.insert(u"samples"_s, 10);
    return s;
}

} // namespace

// The order matters. m_families gets its slots first, because loadFonts writes by index.
// setLayoutSystem comes before the rebuilds so that they already see the layout's factors; the
// onFactorsChanged it calls does nothing yet, as m_font is still empty, and so the block sizes
// need their own applyFactor here. The block object is a child of this one and is deleted with it.
Style::Style(LayoutSystem *layoutSystem, FontLoader *fonts, QObject *parent)
    : QObject(parent)
    , m_themeName(u"castle"_s)
    , m_block(new BlockSizes(this))
{
    m_families.resize(fontFiles().size());
    // Each key must equal the theme's name, since theme() looks the map up by m_themeName and
    // gives an empty map when nothing matches. The plunio:: is needed: within a member, a bare
    // theme would find Style::theme(), which takes no arguments.
    m_graphicsThemes = {
        {u"castle"_s, plunio::theme(u"castle"_s, colourTable(u"#000000"_s, u"#00FFC700"_s))},
        {u"forest"_s, plunio::theme(u"forest"_s, colourTable(u"#02341E"_s, u"#4944F0AA"_s))},
    };
    m_effects = {{u"dropshadow"_s, true}, {u"rounded_images"_s, true}};
    m_shadow = {{u"shadow_normal"_s, shadowSettings(true)}, {u"shadow_loop"_s, shadowSettings(false)}};
    m_animations = {{u"speed"_s, QVariantMap{{u"fast"_s, 300}, {u"medium"_s, 600}, {u"slow"_s, 1000}}}};
    setLayoutSystem(layoutSystem);
    rebuildFont();
    rebuildIcons();
    rebuildImages();
    m_block->applyFactor(verticalFactor());
    if (fonts)
        loadFonts(*fonts);
}

Style::~Style() = default;

// Values made by an earlier exporter are thrown away, so the next read of each table uses the new
// one. Nothing is signalled, so a binding that has already read a table keeps its old value; set
// the exporter before QML reads the style, as StyleQml does in classBegin.
void Style::setTableExport(TableExport exporter)
{
    m_export = std::move(exporter);
    m_exported = {};
}

QVariantMap Style::table(Table table) const
{
    switch (table) {
    case Table::Theme: return theme();
    case Table::Colors: return colors();
    case Table::GraphicsThemes: return graphicsThemes();
    case Table::Font: return font();
    case Table::Effects: return effects();
    case Table::Shadow: return shadow();
    case Table::Animations: return animations();
    case Table::Icons: return icons();
    case Table::Images: return images();
    case Table::Count: break;
    }
    return {};
}

// An invalid QVariant in m_exported marks a table whose value is not made yet. The first read
// fills the slot and later reads return it, until forget empties it. The cache is mutable because
// the property getters are const. Without an exporter nothing is cached and each read returns the
// current map.
QVariant Style::exported(Table which) const
{
    if (!m_export)
        return table(which);
    QVariant &value = m_exported[size_t(which)];
    if (!value.isValid())
        value = m_export(table(which));
    return value;
}

void Style::setLayoutSystem(LayoutSystem *layout)
{
    if (m_layout == layout)
        return;
    // The old layout is cut off before the pointer changes, otherwise its later changes would
    // still trigger rebuilds in a style that follows another layout.
    if (m_layout)
        disconnect(m_layout, nullptr, this, nullptr);
    m_layout = layout;
    if (m_layout) {
        connect(m_layout, &LayoutSystem::actualVerticalFactorChanged, this, &Style::onFactorsChanged);
        connect(m_layout, &LayoutSystem::actualFontScaleFactorChanged, this, &Style::onFactorsChanged);
    }
    // Sent before the tables are rebuilt, so a handler of this signal still reads the font, icon
    // and item sizes of the old layout.
    emit layoutSystemChanged();
    onFactorsChanged();
}

void Style::setUseGraphicalEffects(bool on)
{
    if (m_graphicalEffects == on)
        return;
    m_graphicalEffects = on;
    emit useGraphicalEffectsChanged();
}

void Style::setTutorialOverlayShown(bool shown)
{
    if (m_tutorialShown == shown)
        return;
    m_tutorialShown = shown;
    emit tutorialOverlayShownChanged();
}

void Style::setTouchInput(bool touch)
{
    if (m_touchInput == touch)
        return;
    m_touchInput = touch;
    emit touchInputChanged();
}

void Style::setPointerHovers(bool hovers)
{
    if (m_pointerHovers == hovers)
        return;
    m_pointerHovers = hovers;
    emit pointerHoversChanged();
}

namespace {
QUrl pictureIn(const QString &folder, const QString &name)
{
    // The test for ".." looks anywhere in the name, so "a..b" is refused too, while a subfolder as
    // in "traps/x" passes. A refused name gives an empty QUrl, not the URL of a missing file.
    if (name.isEmpty() || name.contains(u"..") || name.startsWith(u'/') || name.contains(u':'))
        return {};
    // "a/b.png" keeps its extension, "a" and "sub.dir/a" become PNG files.
    const bool hasExtension = name.lastIndexOf(u'.') > name.lastIndexOf(u'/');
    return QUrl(folder + name + (hasExtension ? QString() : u".png"_s));
}
} // namespace

QUrl Style::themePicture(const QString &folder, const QString &name) const
{
    if (folder.isEmpty() || folder.contains(u"..") || folder.contains(u':'))
        return {};
    return pictureIn(u"qrc:/plunioapp/media/"_s + m_themeName + u'/' + folder + u'/', name);
}

QUrl Style::characterPicture(const QString &name) const
{
    return pictureIn(u"qrc:/plunioapp/qml/app/Characters/_media/"_s + m_themeName + u'/', name);
}

QUrl Style::opponentPicture(const QString &name) const
{
    return pictureIn(u"qrc:/plunioapp/qml/app/Characters/_media/opponents/"_s, name);
}

void Style::setCurrentLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    // Handlers of this signal run before the pictures are rebuilt and still read the old URLs;
    // whoever needs the new ones listens to imagesChanged.
    emit currentLanguageChanged();
    rebuildImages();
}

double Style::verticalFactor() const
{
    return m_layout ? m_layout->actualVerticalFactor() : 1.0;
}

double Style::fontFactor() const
{
    return m_layout ? m_layout->actualFontScaleFactor() : 1.0;
}

void Style::onFactorsChanged()
{
    // Before the constructor has built the tables there is nothing to refresh.
    if (m_font.isEmpty())
        return;
    // The spacing is computed at each read and has no stored value to compare, so it is signalled
    // even when only the vertical factor moved.
    emit spacingChanged();
    rebuildFont();
    rebuildIcons();
    rebuildImages();
    m_block->applyFactor(verticalFactor());
}

// The position in this list is fixed by its readers: loadFonts stores the family of file i in
// m_families[i], and the getters use constant indexes, such as 7 for the icon font. Inserting or
// moving a file means changing those indexes as well.
QStringList Style::fontFiles()
{
    return {
        u":/fonts/Sarabun/Sarabun-Regular.ttf"_s,
        u":/fonts/Sarabun/Sarabun-Medium.ttf"_s,
        u":/fonts/Sarabun/Sarabun-SemiBold.ttf"_s,
        u":/fonts/Sarabun/Sarabun-ExtraBold.ttf"_s,
        u":/fonts/Sarabun/Sarabun-Bold.ttf"_s,
        u":/fonts/Sarabun/Sarabun-Italic.ttf"_s,
        u":/fonts/Sarabun/Sarabun-MediumItalic.ttf"_s,
        u":/fonts/MaterialIcons/MaterialIcons-Regular.ttf"_s,
        u":/fonts/LuckiestGuy/LuckiestGuy-Regular.ttf"_s,
    };
}

void Style::loadFonts(FontLoader &loader)
{
    const QStringList files = fontFiles();
    bool changed = false;
    for (int i = 0; i < files.size(); ++i) {
        const QString family = loader.loadFont(files.at(i));
        // An empty answer leaves the slot as it was, so loading again cannot wipe a family already
        // known. The signal waits for the end of the loop, so bindings update once and not once
        // per file.
        if (!family.isEmpty() && family != m_families.at(i)) {
            m_families[i] = family;
            changed = true;
        }
    }
    if (changed)
        emit fontFamiliesChanged();
}

QString Style::translatedPath(const QString &path, const QString &language)
{
    // Compiled once and kept, as this runs for each entry of two picture groups on every image
    // rebuild. Only two lower-case letters between "__" and a dot match, so
    // "loop_1_instruction_image.png" passes unchanged.
    static const QRegularExpression marker(u"__[a-z]{2}\\."_s);
    QString result = path;
    const QRegularExpressionMatch m = marker.match(result);
    if (m.hasMatch())
        result.replace(m.capturedStart(), m.capturedLength(), u"__"_s + language + u'.');
    return result;
}

void Style::rebuildFont()
{
    // The keys keep the unscaled number while the values are scaled and truncated: at a factor of
    // 1.4, size16 is 22 (from 22.4) and size9 is 12 (from 12.6). A size that is not listed here
    // reads as undefined in QML.
    static const int sizes[] = {7, 9, 10, 12, 13, 14, 16, 18, 20, 24, 28, 45};
    const double f = fontFactor();
    QVariantMap size;
    for (int s : sizes)
        size.insert(u"size"_s + QString::number(s), int(s * f));
    const QVariantMap font{{u"size"_s, size},
                           {u"color"_s, QVariantMap{{u"white"_s, u"white"_s}, {u"black"_s, u"black"_s}}}};
    if (font == m_font)
        return;
    // The new map is stored and the cached QML value dropped before the signal, because bindings
    // read the table again while the signal is being emitted and would otherwise get the old
    // value. rebuildIcons and rebuildImages end the same way.
    m_font = font;
    forget(Table::Font);
    emit fontChanged();
}

void Style::rebuildIcons()
{
    const QString &d = kIconFolder;
    // QML finds these entries by their spelling at run time, so a renamed key gives its readers
    // undefined instead of a build error.
    QVariantMap icons = urls(d, {
        {"checkWhite", "check_white.svg"},
        {"playWhite", "play_white.svg"},
        {"playLargeWhite", "play_large_white.svg"},
        {"playLargeBlack", "play_large_black.svg"},
        {"playAfterCollsion", "play_after_collision.svg"},
        {"playAfterTouchBoard", "play_after_touch_board.svg"},
        {"playAfterMsg", "play_after_msg.svg"},
        {"pauseLargeWhite", "pause_large_white.svg"},
        {"pauseLargeBlack", "pause_large_black.svg"},
        {"blockVisible", "block_visible.svg"},
        {"blockInVisible", "block_invisible.svg"},
        {"play_arrow_mini", "play_icon_toolbar.svg"},
    });
    icons.insert(u"button"_s, urls(d, {
        {"close", "button_close_white.svg"},
        {"loops", "button_loops_white.svg"},
        {"actions", "button_actions_white.svg"},
        {"help", "button_help_white.svg"},
        {"preview", "preview_white.svg"},
        {"removeBlock", "button_remove_block_white.svg"},
        {"lockedBlock", "lock-icon.svg"},
        {"ruller", "button_ruller_white.svg"},
        {"inLoop", "in_loop.svg"},
        {"afterLoop", "after_loop.svg"},
        {"fastSpeedBtn", "fast_speed.svg"},
        {"normalSpeedBtn", "normal_speed.svg"},
        {"arrowDown", "icon-arrow.svg"},
    }));
    QVariantMap actions = urls(d, {
        {"pressBlack", "action_press_black.svg"},
        {"press", "action_press_black.svg"},
        {"condition", "action_condition_black.svg"},
        {"conditionIfElse", "action_condition_ifelse_black.svg"},
        {"moveUp", "action_move_up_black.svg"},
        {"moveDown", "action_move_down_black.svg"},
        {"moveLeft", "action_move_left_black.svg"},
        {"moveRight", "action_move_right_black.svg"},
        {"rotLeft", "action_rotate_left_black.svg"},
        {"rotRight", "action_rotate_right_black.svg"},
        {"loopCount", "action_loop_count_black.svg"},
        {"loopCondition", "action_loop_condition_black.svg"},
        {"pressOnField", "action_press_on_field_black.svg"},
        {"collision", "action_collision_black.svg"},
        {"invertory", "invertory_white.svg"},
        {"conditionCategory", "category_condition_white.svg"},
        {"functionCategory", "category_function_white.svg"},
        {"variableCategory", "category_variable_white.svg"},
    });
    for (const char *key : {"push", "take", "use", "wait", "drop", "send_stuff", "transfer_energy", "send", "speak"}) {
        const QString k = QString::fromLatin1(key);
        actions.insert(k, d + u"action_"_s + k + u"_black.svg"_s);
    }
    icons.insert(u"actions"_s, actions);
    QVariantMap directions;
    for (const char *key : {"left", "right", "up", "down", "under"}) {
        const QString k = QString::fromLatin1(key);
        directions.insert(k, d + u"direction_"_s + k + u"_white.svg"_s);
    }
    icons.insert(u"directions"_s, directions);

    // Each code is a character in Unicode's private use area, so it shows its picture only in the
    // font of materialFontRegular. One QChar holds it, as all the codes lie below 0x10000; a
    // larger one would need a surrogate pair. "bin" and "delete_icon" are the same glyph.
    const std::pair<const char *, char16_t> glyphs[] = {
        {"book", 0xE0E0}, {"close", 0xE5CD}, {"person", 0xE7FD}, {"directions_run", 0xE566},
        {"edit", 0xE3C9}, {"call_split", 0xE0B6}, {"swap_calls", 0xE0D7}, {"import_export", 0xE0C3},
        {"touch_app", 0xE913}, {"pan_tool", 0xE925}, {"mail", 0xE158}, {"drafts", 0xE151},
        {"games", 0xE021}, {"keyboard_arrow_left", 0xE314}, {"keyboard_arrow_right", 0xE315},
        {"keyboard_arrow_up", 0xE316}, {"keyboard_arrow_down", 0xE313},
        {"keyboard_backspace", 0xE317}, {"arrow_back", 0xE5C4}, {"bin", 0xE872}, {"iso", 0xE3F6},
        {"swap_vert", 0xE8D5}, {"photo", 0xE410}, {"add", 0xE145}, {"delete_icon", 0xE872},
        {"play", 0xE037},
    };
    QVariantMap material;
    for (const auto &[key, code] : glyphs)
        material.insert(QString::fromLatin1(key), QString(QChar(code)));
    icons.insert(u"material"_s, material);

    // The icon size stays fractional: 24 at a factor of 1.4 is 33.6. It is the only part of this
    // table that varies, so after the first build the comparison below differs just when the
    // vertical factor has changed.
    const double iconSize = 24 * verticalFactor();
    icons.insert(u"size"_s, QVariantMap{{u"width"_s, iconSize}, {u"height"_s, iconSize}});
    if (icons == m_icons)
        return;
    m_icons = icons;
    forget(Table::Icons);
    emit iconsChanged();
}

void Style::rebuildImages()
{
    const QString t = u"qrc:/plunioapp/media/"_s + m_themeName + u'/';
    // The localized pictures are the ones whose file name carries a "__pl." marker.
    const auto localize = [this](QVariantMap &group) {
        // Works on the freshly built group, whose names still have "__pl.", and not on m_images:
        // with an empty language a name ends in "__.png", which the marker no longer matches, so a
        // second pass could not put a language in.
        for (auto it = group.begin(); it != group.end(); ++it)
            it.value() = translatedPath(it.value().toString(), m_language);
    };

    QVariantMap images;
    images.insert(u"qrcode"_s, urls(kImageFolder + u"qrcode/"_s, {
        {"app_download", "app_download.png"},
        {"ip_address", "ip_address.png"},
        {"scan_qrcode", "scan_qrcode.png"},
    }));
    images.insert(u"blocks"_s, QVariantMap{{u"blank_block"_s, kImageFolder + u"blankBlock.png"_s}});
    // An empty map, so that reading a picture of this group gives undefined and not an error for
    // reading from undefined.
    images.insert(u"logos"_s, QVariantMap{});
    QVariantMap background = urls(t + u"background/"_s, {
        {"instruction", "background_gameplay_fullhd.png"},
        {"gameplay", "background_gameplay_fullhd.png"},
        {"gameplay_pic_left_top", "left-up-corner.svg"},
        {"gameplay_pic_left_bottom", "left-down-corner.svg"},
        {"gameplay_pic_right_top", "right-up-corner.svg"},
    });
    // The same picture darkened as the screens lay it behind their content. It fills the
    // window on every screen, so it is kept as a texture alone (the "texture" picture provider).
    background.insert(u"gameplay_dimmed"_s,
                      QUrl(u"image://texture/media/"_s + m_themeName + u"/background/background_gameplay_dimmed.jpg"_s));
    images.insert(u"background"_s, background);
    QVariantMap characters = urls(t + u"characters/"_s, {
        {"hero1", "hero_eye.png"}, {"hero2", "hero_eye2.png"}, {"hero3", "hero_eye3.png"},
        {"hero1Large", "hero1_large.png"}, {"hero2Large", "hero2_large.png"},
        {"hero3Large", "hero3_large.png"},
    });
    // The welcome screen's picture, shown while the game starts and dropped with the menu: as a
    // texture alone it keeps no decoded copy beside it.
    characters.insert(u"intro"_s,
                      QUrl(u"image://texture/media/"_s + m_themeName + u"/characters/intro-ilustration.jpg"_s));
    images.insert(u"characters"_s, characters);

    const QString collect = t + u"modificators/collect/"_s;
    QVariantMap items = urls(collect, {
        {"rod", "rod.png"}, {"plant", "action-collect-object-primary.png"},
    });
    const std::pair<const char *, int> numbered[] = {
        {"knife", 1}, {"branch", 2}, {"bucket", 3}, {"pick", 4}, {"wood", 5}, {"key_gold", 6},
        {"key_blue", 7}, {"key_red", 8}, {"electric_wire", 9}, {"note_1", 10}, {"note_2", 11},
        {"elixir_brown", 12}, {"elixir_blue", 13}, {"elixir_green", 14}, {"matchstick", 15},
        {"fuse_wire", 16}, {"figurine", 18},
    };
    // The number belongs to the file name and is not the position: figurine is the seventeenth
    // entry yet names action-collect-object-18.png.
    for (const auto &[key, n] : numbered)
        items.insert(QString::fromLatin1(key), collect + u"action-collect-object-"_s + QString::number(n) + u".png"_s);
    items.insert(u"fish"_s, t + u"modificators/fish.png"_s);
    items.insert(u"poison"_s, t + u"modificators/poison-collect.png"_s);
    // Truncated to whole pixels, unlike the icon size: 42 at 1.4 is 58.8 and becomes 58. The width
    // and height are numbers among URL strings, so code that walks through items must expect them.
    const int itemSize = int(42 * verticalFactor());
    items.insert(u"width"_s, itemSize);
    items.insert(u"height"_s, itemSize);
    images.insert(u"items"_s, items);

    QVariantMap objects = urls(t, {
        {"box", "modificators/action-push-object-1.png"},
        {"lianas", "modificators/traps/action-use-object-1.png"},
        {"trap", "modificators/traps/action-use-object-2a.png"},
        {"fire", "modificators/traps/action-use-object-3a.png"},
        {"bigrock", "modificators/traps/action-use-object-4a.png"},
        {"snake_brown", "modificators/traps/action-use-object-12.png"},
        {"snake_blue", "modificators/traps/action-use-object-13.png"},
        {"snake_green", "modificators/traps/action-use-object-14.png"},
        {"gate", "modificators/traps/action-use-object-18a.png"},
        {"water", "fields/water11111111.png"},
        {"stone_hole", "modificators/hold-use-1.png"},
        {"chest_gold", "modificators/action-use-object-6.png"},
        {"chest_blue", "modificators/action-use-object-7.png"},
        {"chest_red", "modificators/action-use-object-8.png"},
        {"meta", "fields/meta-field.png"},
        {"empty", "fields/image-1a.png"},
        {"if_empty", "fields/if-field-empty.png"},
        {"tp_button", "modificators/action-press-image-3a-3d.png"},
        {"tp", "modificators/image-3a.png"},
        {"door_button", "modificators/action-press-image-4a.png"},
        {"door", "modificators/image-4a.png"},
        {"door_open", "modificators/image-4b.png"},
        {"lights_button", "modificators/action-press-image-2a-right.png"},
        {"fuse", "modificators/action-use-object-15a-left.png"},
        {"npc_1", "modificators/action-use-object-10-left.png"},
        {"npc_2", "modificators/action-use-object-11-left.png"},
    });
    for (int n = 1; n <= 8; ++n)
        objects.insert(u"envelope_"_s + QString::number(n), t + u"modificators/envelope_"_s + QString::number(n) + u".svg"_s);
    images.insert(u"objects"_s, objects);

    QVariantMap instructions = urls(t + u"instructions/"_s, {
        {"empty_blocks_instruction", "empty_block_instruction_image__pl.png"},
        {"base_instruction", "basic_instruction_image__pl.png"},
        {"ruller_instruction", "ruller_instruction_image.png"},
        {"loop_instruction", "loop_instruction_image.png"},
        {"loop_1_instruction", "loop_1_instruction_image.png"},
        {"while_instruction", "while_instruction_image.png"},
        {"if_instruction", "if_instruction_image.png"},
        {"if_else_instruction", "if_else_instruction_image__pl.png"},
        {"variable_instruction", "variable_instruction_image.png"},
        {"function_instruction", "function_instruction_image__pl.png"},
        {"board_temp_image", "board_temp_image.png"},
        {"instruction_coop", "instruction-coop.png"},
        {"instruction_competition", "instruction-competition.png"},
    });
    localize(instructions);
    images.insert(u"instructions"_s, instructions);

    QVariantMap popups = urls(t + u"popups/"_s, {
        {"finish_app", "finish-app-illustration.png"},
        {"finish_course", "finish-course-illustration.png"},
        {"finish_level_main", "finish-level-main-illustration.png"},
        {"finish_level_b1", "finish-level-b1-illustration.png"},
        {"go_to_menu", "go-to-menu-illustration.png"},
        {"incomplete_code", "incomplete-code-main-illustration.png"},
        {"incomplete_code_b1", "incomplete-code-b1-illustration.png"},
        {"wrong_code", "wrong-code-main-illustration.png"},
        {"wrong_code_b1", "wrong-code-b1-illustration.png"},
        {"first_steps_0", "first_steps_0.png"},
        {"first_steps_1", "first_steps_1__pl.png"},
        {"first_steps_2", "first_steps_2.png"},
        {"first_steps_3", "first_steps_3.png"},
        {"no_move_main", "no-move-main-illustration.png"},
        {"no_move_b1", "no-move-b1-illustration.png"},
        {"draw_popup", "draw-illustration.png"},
        {"bomb_main", "bomb-main-illustration.png"},
        {"bomb_b1", "bomb-b1-illustration.png"},
        {"no_energy_main", "no-energy-main-illustration.png"},
        {"no_energy_b1", "no-energy-b1-illustration.png"},
        {"no_item", "no-item-illustration.png"},
        {"trap_main", "trap-main-illustration.png"},
        {"trap_b1", "trap-b1-illustration.png"},
        {"empty_blocks", "empty-blocks-illustration.png"},
        {"coinsNotCollected", "not-collected-coint-illustration.png"},
    });
    localize(popups);
    // The loading screen is made once and kept, hidden between levels, and so is its picture:
    // as a texture alone (the "texture" picture provider) it keeps no decoded copy beside it.
    const QString loadingPictures = u"image://texture/media/"_s + m_themeName + u"/popups/"_s;
    // Added after localize, which turns each value it visits into a string; put in before it,
    // these two would no longer be QUrl values.
    popups.insert(u"board_loading"_s, QUrl(loadingPictures + u"progress-bar-ilustration.jpg"_s));
    popups.insert(u"board_loading_multimode"_s, QUrl(loadingPictures + u"progress-bar-multimode-ilustration.jpg"_s));
    images.insert(u"popups"_s, popups);

    QVariantMap helpCenter;
    // Both ends count: 0 to 28 makes 29 pictures.
    for (int n = 0; n <= 28; ++n)
        helpCenter.insert(u"help_center_"_s + QString::number(n),
                          t + u"help_center/help_center_"_s + QString::number(n) + u".png"_s);
    images.insert(u"help_center"_s, helpCenter);

    // Compares the nested maps by value. Only the item size and the localized names can differ
    // from one build to the next, as the theme name is set once in the constructor; a factor
    // change that leaves the truncated size alone signals nothing.
    if (images == m_images)
        return;
    m_images = images;
    forget(Table::Images);
    emit imagesChanged();
}

} // namespace plunio
