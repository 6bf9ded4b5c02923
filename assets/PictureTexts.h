#pragma once

#include <QString>

namespace assets {

// What a built-in picture shows, in the pupils' language, for those who
// cannot see it: a short name and a sentence or two of description.
struct PictureText {
    QString name;
    QString description;
};

// The text of a built-in picture by its resource file name; empty for a name
// the program has no picture of.
PictureText pictureText(const QString& name);

} // namespace assets
