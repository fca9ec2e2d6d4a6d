<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>TableField</name>
    <message>
        <source>주소록</source>
        <translation>Address Book</translation>
    </message>
    <message>
        <source>회원명부</source>
        <translation>Member List</translation>
    </message>
    <message>
        <source>거래처</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>제품목록</source>
        <translation>Product List</translation>
    </message>
    <message>
        <source>자산관리</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>도서목록</source>
        <translation>Book List</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>호칭</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>회사명</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>부서</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>직위</source>
        <translation>Job Title</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>주소1</source>
        <translation>Address 2</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>휴대폰</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>전자우편</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>회원번호</source>
        <translation>Member Number</translation>
    </message>
    <message>
        <source>생년월일</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>성별</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>가입일</source>
        <translation>Join Date</translation>
    </message>
    <message>
        <source>회원등급</source>
        <translation>Membership Level</translation>
    </message>
    <message>
        <source>거래처코드</source>
        <translation>Client Code</translation>
    </message>
    <message>
        <source>상호</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>대표자</source>
        <translation>Representative</translation>
    </message>
    <message>
        <source>사업자번호</source>
        <translation>Business Number</translation>
    </message>
    <message>
        <source>담당자</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>팩스번호</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>제품코드</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>제품명</source>
        <translation>Product Name</translation>
    </message>
    <message>
        <source>규격</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>단위</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>단가</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>바코드</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>제조사</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>원산지</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>제조일자</source>
        <translation>Manufacture Date</translation>
    </message>
    <message>
        <source>자산번호</source>
        <translation>Asset Number</translation>
    </message>
    <message>
        <source>자산명</source>
        <translation>Asset Name</translation>
    </message>
    <message>
        <source>분류</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>모델명</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>제조번호</source>
        <translation>Manufacturing Number</translation>
    </message>
    <message>
        <source>취득일자</source>
        <translation>Acquisition Date</translation>
    </message>
    <message>
        <source>취득가액</source>
        <translation>Acquisition Cost</translation>
    </message>
    <message>
        <source>사용부서</source>
        <translation>Using Department</translation>
    </message>
    <message>
        <source>사용자</source>
        <translation>User</translation>
    </message>
    <message>
        <source>설치장소</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>도서번호</source>
        <translation>Book Number</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>저자</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>출판사</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>발행년도</source>
        <translation>Year Published</translation>
    </message>
    <message>
        <source>청구기호</source>
        <translation>Call Number</translation>
    </message>
    <message>
        <source>비치장소</source>
        <translation>Shelf Location</translation>
    </message>
</context>
</TS>
