#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>

#include <array>
#include <functional>

#include "uikit/layoutsystem.h"

namespace plunio {

class BlockSizes;
class FontLoader;


// The one place where the game's look is written down: colours of the theme, font families
// and sizes, spacing, animation speeds, shadow settings, block sizes and the URL tables of
// every icon and picture. Components read it by its id (zr_style.font.size.size16,
// zr_style.colors.color13, zr_style.icons.button.close). Sizes follow the layout system's
// factors and are truncated to whole pixels where they are integers (45 x 1.4 gives 62);
// the localized pictures follow currentLanguage. Every table is a map property that is
// announced again whenever one of its members changes, so bindings update. QML reads each
// table as the value setTableExport made of it, once per change of the table: a binding that
// reads one colour then looks it up instead of converting the whole table again.
class Style : public QObject
{
    Q_OBJECT
    // Scale factors come from here; may be null (then both factors are 1).
    Q_PROPERTY(plunio::LayoutSystem *layoutSystem READ layoutSystem WRITE setLayoutSystem NOTIFY layoutSystemChanged)
    // Language code whose pictures the localized entries name ("pl", "en"; "" until set).
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)

    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    // Letter spacing in pixels of buttons and the text styles (0.44).
    Q_PROPERTY(double fontLetterSpacing READ fontLetterSpacing CONSTANT)
    Q_PROPERTY(double fontItalicLetterSpacing READ fontItalicLetterSpacing CONSTANT)
    // Opacity of a disabled control's content and background (0.4).
    Q_PROPERTY(double opacity_disabled READ opacityDisabled CONSTANT)
    // Corner radius in pixels (9, not scaled).
    Q_PROPERTY(int radius READ radius CONSTANT)
    // Basic gap: 8 x font factor (8 or 11.2).
    Q_PROPERTY(double spacing READ spacing NOTIFY spacingChanged)
    // The selected theme {name, colors}: castle.
    Q_PROPERTY(QVariant theme READ themeForQml CONSTANT)
    // Name of the selected theme, the folder of every themed picture: "castle".
    Q_PROPERTY(QString accGraphicTheme READ accGraphicTheme CONSTANT)
    // Colour table of the selected theme: color0..color21, shadow, blockSelected.
    Q_PROPERTY(QVariant colors READ colorsForQml CONSTANT)
    // Both themes: castle and forest.
    Q_PROPERTY(QVariant graphicsThemes READ graphicsThemesForQml CONSTANT)
    // {size: {size7..size45}, color: {white, black}}; sizes are whole pixels x font factor.
    Q_PROPERTY(QVariant font READ fontForQml NOTIFY fontChanged)

    // Font families; each is empty until its file has loaded.
    Q_PROPERTY(QString regularFont READ regularFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString mediumFont READ mediumFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString semiBoldFont READ semiBoldFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString extraBoldFont READ extraBoldFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString boldFont READ boldFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString italicFont READ italicFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString italicMediumFont READ italicMediumFont NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString materialFontRegular READ materialFontRegular NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString luckiestGuyRegular READ luckiestGuyRegular NOTIFY fontFamiliesChanged)

    // {dropshadow: true, rounded_images: true}
    Q_PROPERTY(QVariant effects READ effectsForQml CONSTANT)
    // Drop-shadow settings of program blocks: shadow_normal and shadow_loop.
    Q_PROPERTY(QVariant shadow READ shadowForQml CONSTANT)
    // {speed: {fast: 300, medium: 600, slow: 1000}} in milliseconds.
    Q_PROPERTY(QVariant animations READ animationsForQml CONSTANT)
    // Block sizes (width and heightExpanded writable).
    Q_PROPERTY(plunio::BlockSizes *block READ block CONSTANT)
    // Icon URLs (icons.*, icons.button, icons.actions, icons.directions), glyphs
    // (icons.material) and the icon size (icons.size: 24 x vertical factor).
    Q_PROPERTY(QVariant icons READ iconsForQml NOTIFY iconsChanged)
    // Picture URL tables; images.items.width/height are 42 x vertical factor.
    Q_PROPERTY(QVariant images READ imagesForQml NOTIFY imagesChanged)
    // The root's graphical-effects switch (drop shadows of buttons and tooltips); off in this
    // edition.
    Q_PROPERTY(bool useGraphicalEffects READ useGraphicalEffects WRITE setUseGraphicalEffects NOTIFY useGraphicalEffectsChanged)
    // True while the tutorial overlay is shown: buttons then give no hover feedback. The root
    // that holds the tutorial keeps it up to date.
    Q_PROPERTY(bool tutorialOverlayShown READ tutorialOverlayShown WRITE setTutorialOverlayShown NOTIFY tutorialOverlayShownChanged)
    // Whether the pointer is a finger (a touch screen): the controls then light up while pressed
    // instead of under the pointer. The shell sets it from the edition and the two-player role.
    Q_PROPERTY(bool touchInput READ touchInput WRITE setTouchInput NOTIFY touchInputChanged)
    // Whether a pointer hovers over the screen (every edition but the mobile one): the arrows of
    // the block toolbar and the popups' sliders then light up under it. The shell sets it.
    Q_PROPERTY(bool pointerHovers READ pointerHovers WRITE setPointerHovers NOTIFY pointerHoversChanged)

public:
    // fonts registers the nine font files now and is not kept (may be null: the families stay
    // empty). layoutSystem is not owned; without one both factors are 1.
    explicit Style(LayoutSystem *layoutSystem = nullptr, FontLoader *fonts = nullptr,
                   QObject *parent = nullptr);
    ~Style() override;

    LayoutSystem *layoutSystem() const { return m_layout; }
    void setLayoutSystem(LayoutSystem *layout);
    QString currentLanguage() const { return m_language; }
    void setCurrentLanguage(const QString &language);

    // Makes the value QML reads of a table (the QML module gives a JavaScript object of its
    // engine); without one QML reads the map, converted again at every read.
    using TableExport = std::function<QVariant(const QVariantMap &table)>;
    void setTableExport(TableExport exporter);

    // Loads the nine font files through loader and fills the family members.
    void loadFonts(FontLoader &loader);

    static constexpr int fontSize() { return 16; }
    static constexpr double fontLetterSpacing() { return 0.44; }
    static constexpr double fontItalicLetterSpacing() { return 0.88; }
    static constexpr double opacityDisabled() { return 0.4; }
    static constexpr int radius() { return 9; }
    double spacing() const { return 8 * fontFactor(); }
    QVariantMap theme() const { return m_graphicsThemes.value(accGraphicTheme()).toMap(); }
    QString accGraphicTheme() const { return m_themeName; }
    QVariantMap colors() const { return theme().value(QStringLiteral("colors")).toMap(); }
    QVariantMap graphicsThemes() const { return m_graphicsThemes; }
    QVariantMap font() const { return m_font; }
    QString regularFont() const { return m_families.value(0); }
    QString mediumFont() const { return m_families.value(1); }
    QString semiBoldFont() const { return m_families.value(2); }
    QString extraBoldFont() const { return m_families.value(3); }
    QString boldFont() const { return m_families.value(4); }
    QString italicFont() const { return m_families.value(5); }
    QString italicMediumFont() const { return m_families.value(6); }
    QString materialFontRegular() const { return m_families.value(7); }
    QString luckiestGuyRegular() const { return m_families.value(8); }
    QVariantMap effects() const { return m_effects; }
    QVariantMap shadow() const { return m_shadow; }
    QVariantMap animations() const { return m_animations; }
    BlockSizes *block() const { return m_block; }
    QVariantMap icons() const { return m_icons; }
    QVariantMap images() const { return m_images; }
    bool useGraphicalEffects() const { return m_graphicalEffects; }
    void setUseGraphicalEffects(bool on);
    bool tutorialOverlayShown() const { return m_tutorialShown; }
    void setTutorialOverlayShown(bool shown);
    bool touchInput() const { return m_touchInput; }
    void setTouchInput(bool touch);
    bool pointerHovers() const { return m_pointerHovers; }
    void setPointerHovers(bool hovers);

    QVariant themeForQml() const { return exported(Table::Theme); }
    QVariant colorsForQml() const { return exported(Table::Colors); }
    QVariant graphicsThemesForQml() const { return exported(Table::GraphicsThemes); }
    QVariant fontForQml() const { return exported(Table::Font); }
    QVariant effectsForQml() const { return exported(Table::Effects); }
    QVariant shadowForQml() const { return exported(Table::Shadow); }
    QVariant animationsForQml() const { return exported(Table::Animations); }
    QVariant iconsForQml() const { return exported(Table::Icons); }
    QVariant imagesForQml() const { return exported(Table::Images); }

    // Pictures named by level files and the core's tables, as URLs of the selected theme. A
    // name without an extension is one of our PNG files; an empty name, or one that climbs out
    // of its folder (".."), gives an empty URL.
    // media/<theme>/<folder>/<name>: folder "fields", "modificators", "animations", "popups"...
    Q_INVOKABLE QUrl themePicture(const QString &folder, const QString &name) const;
    // A hero's or ghost's picture from the characters table.
    Q_INVOKABLE QUrl characterPicture(const QString &name) const;
    // A walking enemy's picture.
    Q_INVOKABLE QUrl opponentPicture(const QString &name) const;

    // Resource paths of the nine font files, in the order of the family members above.
    static QStringList fontFiles();
    // Puts language in place of the first "__xx." of path ("a__pl.png" with "en" gives
    // "a__en.png"); an empty language leaves "__." (a file that does not exist).
    static QString translatedPath(const QString &path, const QString &language);

signals:
    void layoutSystemChanged();
    void currentLanguageChanged();
    void spacingChanged();
    void fontChanged();
    void fontFamiliesChanged();
    void iconsChanged();
    void imagesChanged();
    void useGraphicalEffectsChanged();
    void tutorialOverlayShownChanged();
    void touchInputChanged();
    void pointerHoversChanged();

private:
    enum class Table { Theme, Colors, GraphicsThemes, Font, Effects, Shadow, Animations, Icons, Images, Count };
    QVariantMap table(Table table) const;
    QVariant exported(Table table) const;
    // The table changed: QML's value of it is made again at its next read.
    void forget(Table table) { m_exported[size_t(table)] = QVariant(); }

    double verticalFactor() const;
    double fontFactor() const;
    void onFactorsChanged();
    void rebuildFont();
    void rebuildIcons();
    void rebuildImages();

    QPointer<LayoutSystem> m_layout;
    QString m_language;
    QString m_themeName;
    QStringList m_families;
    QVariantMap m_graphicsThemes;
    QVariantMap m_font;
    QVariantMap m_effects;
    QVariantMap m_shadow;
    QVariantMap m_animations;
    QVariantMap m_icons;
    QVariantMap m_images;
    BlockSizes *m_block = nullptr;
    TableExport m_export;
    mutable std::array<QVariant, size_t(Table::Count)> m_exported;
    bool m_graphicalEffects = false;
    bool m_tutorialShown = false;
    bool m_touchInput = false;
    bool m_pointerHovers = true;
};

} // namespace plunio
