/*
 * Collects the form's style sheets as constants and offers a font check. Longer sheets are put
 * together from shorter ones where their text continues them, so a change to a base such as
 * ControlFont or GroupPanel reaches each sheet built on it. A base has to stand above its users,
 * since the constants are initialised in order.
 */
#ifndef FORMSTYLES_H
#define FORMSTYLES_H

#include <QFont>
#include <QString>

// The style sheets the form gives its widgets, to the letter: near-copies
// differ in blanks and line ends, and each counts apart in a census.
namespace FormStyle {

inline const QString WindowFont = QStringLiteral("font: 12pt;");
inline const QString TitleBar = QStringLiteral("background-color: rgb(0, 170, 255);");

inline const QString ControlFont = QStringLiteral("font: 12pt \"Times New Roman\";");
inline const QString ControlFontNewline = ControlFont + QLatin1Char('\n');
inline const QString ControlFontGrey = ControlFont + QStringLiteral("\nbackground-color: rgb(207, 207, 207);");
// The background is set twice; in a style sheet the later declaration wins, here 202.
inline const QString ControlFontGreyTwice = ControlFontGrey + QStringLiteral("\nbackground-color: rgb(202, 202, 202);");
inline const QString PageFont = QStringLiteral("font: 10pt \"Times New Roman\";");
inline const QString LiveValueFont = QStringLiteral("font: 17pt \"Times New Roman\";");

inline const QString GroupPanel = QStringLiteral(
    "QGroupBox{border-radius:10px 10px 0 0;border:2px solid #999999;background-color:#bbcae9;}");
inline const QString GroupPanelOrange = GroupPanel + QStringLiteral("\ncolor: rgb(255, 170, 0);");
// Differs from GroupPanel by the blank after the brace and the line end, so it cannot be built
// from it.
inline const QString GroupPanelSpaced = QStringLiteral(
    "QGroupBox{ border-radius:10px 10px 0 0;border:2px solid #999999;background-color:#bbcae9;}\n");
inline const QString GroupPanelYellow = GroupPanelSpaced + QStringLiteral("background-color: rgb(255, 255, 127);\n");
// Has two blanks after "solid" and two line ends.
inline const QString GroupPanelDoubleSpace = QStringLiteral(
    "QGroupBox{border-radius:10px 10px 0 0;border:2px solid  #999999;background-color:#bbcae9;}\n\n");

inline const QString Separator = QStringLiteral("border:2px solid #999999;");
inline const QString SeparatorBlue = QStringLiteral("border:2px solid #999999;background-color:#bbcae9;");
inline const QString SeparatorArched = QStringLiteral(
    "border-radius:5px 5px 0 0;border:2px solid #999999;width:300px; height:80px;");

inline const QString ScalePicture = QStringLiteral("\nborder-image: url(:/images/autocalishow.png);");

} // namespace FormStyle

// Whether a font is the form's plain Times New Roman face at pointSize.
inline bool isTimesNewRoman(const QFont &font, int pointSize)
{
    // family() returns the name asked for, not the face the system found, so this holds even where
    // the font is not installed. A font sized in pixels has a point size of -1 and does not match.
    return font.family() == QLatin1String("Times New Roman") && font.pointSize() == pointSize && !font.bold()
        && !font.italic();
}

#endif // FORMSTYLES_H
