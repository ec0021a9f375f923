// Lets a library of nothing but headers be a target like any other.
