pragma Singleton
import QtQml

// The theme of a theme id that has no palette of its own.
DefaultTheme {}
