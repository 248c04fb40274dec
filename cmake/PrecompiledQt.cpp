// Compiled only to make the precompiled Qt headers (cmake/PrecompiledQt.cmake).
